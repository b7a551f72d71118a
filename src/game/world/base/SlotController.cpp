/*
 * Runs one place of a base from filling to emptying. A brainrot enters through `SetUp`, which
 * starts the repeating income task, and leaves through `LetGo`, which stops it. In between,
 * `IncreaseCoins` raises an observed counter whose observer writes the label, until the player
 * touches the slot and `Collect` pays the sum out. The counter belongs to the slot and not to the
 * brainrot, so a theft leaves the coins behind while `RemoveBrainRoot` drops them. The hop and the
 * walk share one tween handle, which `LetGo` stops as well.
 */
#include "game/world/base/SlotController.h"

#include "engine/async/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameSingleton.h"
#include "game/core/Utilities.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/PlayerDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/screens/home/CoinFxSpawner.h"
#include "game/screens/home/HomeViewController.h"
#include "game/world/GameController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/brainrot/BrainRootRolls.h"

namespace game {
namespace {

constexpr float kHopHeight = 3.5f;

}  // namespace

void SlotVFX::PlayUpgradePS() {
    upgradeParticles->Play();
}

void SlotVFX::PlayCollectPS() {
    collectCoinParticles->Play();
}

void SlotController::OnCreate() {
    _increaseCoins.Observe(*this, [this](int64_t coins) { ShowIncreaseCoins(coins); });
}

void SlotController::OnEnable() {
    // A slot on a closed floor may have been loaded before it is first enabled.
    if (!HaveBrainRoot()) _increaseCoins.Set(0);
    UICanvasCash->SetActive(HaveBrainRoot());
}

// Catches a brainrot that went inactive without the slot being told. `LetGo` stops the income, so
// the condition does not hold again until the next `SetUp`, and the coins counted so far stay.
void SlotController::Update() {
    if (_income.IsRunning() && !(_brainRootController && _brainRootController->IsActive())) LetGo();
}

void SlotController::SetIdSlot(int idBase, int idFloor, int idSlot) {
    _idBase = idBase;
    _idFloor = idFloor;
    _idSlot = idSlot;
}

void SlotController::SetUp(BrainRootController& brainrot) {
    // Has to precede the display calls below, since `ShowIncreaseCoins` writes nothing while the
    // slot is empty.
    _brainRootController = brainrot;
    brainrot.slotTemp = this;
    brainrot.InWish = brainrot.InPlayArea = false;
    brainrot.SetSpawnType(BrainRootSpawnType::BaseArea);
    brainrot.StopCoroutine();
    brainrot.SetActiveGravity(false);
    brainrot.GetObject().SetParent(&GetObject());
    // The stand's pose is local to the slot, so it fits only once the slot is the parent.
    brainrot.GetObject().SetLocalPosition(BrainRootPoition->LocalPosition()).SetLocalRotation(kNoRotation);
    if (IsPlayers()) brainrot.RecalculateMoneyPerSecond();
    brainrot.RefreshUiInfo();

    _isPlaced = true;
    // Looked up by the level of this moment, so `Level` must be set before the brainrot is handed
    // in.
    _priceSell = GameController::DataLevelForBrainRot(brainrot.Config().levelConfigs, brainrot.Level).SellPrice;
    ShowPriceSellText(_priceSell);
    ShowInfoUpgradeButton();
    // Writes the label only. With 120 coins left from a stolen brainrot and a rate of 5, it reads
    // 0 here and 125 after the next income step.
    ShowIncreaseCoins(0);
    UICanvasCash->SetActive(true);
    _income.Replace(Repeat(1, 1, [this] { IncreaseCoins(); }));
}

Ref<BrainRootController> SlotController::LetGo() {
    _income.Stop();
    // A walk left running would move a brainrot that is no longer here, and its arrival would show
    // the cash canvas over an empty slot.
    _liftTween.Stop();
    UICanvasCash->SetActive(false);
    UICanvasButton->SetActive(false);
    return std::exchange(_brainRootController, nullptr);
}

// Works on an empty slot too: nothing is despawned, but the counter is still cleared.
void SlotController::RemoveBrainRoot() {
    if (const Ref<BrainRootController> brainrot = LetGo()) brainrot->DespawnBrainRot();
    _increaseCoins.Set(0);
}

BrainRootController& SlotController::BotSteal(Object& thief) {
    BrainRootController& brainrot = *LetGo();
    brainrot.RideOn(thief);
    return brainrot;
}

// Draws the rarity first and a kind within it second. There is no second draw, so a rarity without
// kinds gives null.
const BrainRootConfig* SlotController::GetRandomConfig() const {
    return RandomBrainRootConfigByRare(RollRarity(_brainRootTiers));
}

const BrainRootConfig* SlotController::RandomBrainRootConfigByRare(RarityBrainRoot rarity) {
    return ServiceLocator::Resolve<BrainRootDataController>().RandomBrainRootConfigByRare(BrainRootSource::Normal,
                                                                                          rarity);
}

std::vector<const BrainRootConfig*> SlotController::GetBrainRootConfigsByRare(RarityBrainRoot rarity) {
    return ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfigsByRare(BrainRootSource::Normal,
                                                                                        rarity);
}

Prefab SlotController::GetBrainRootPrefab(int id) {
    const auto& tables = ServiceLocator::Resolve<BrainRootDataController>();
    const BrainRootConfig* config = tables.GetBrainRootConfig(BrainRootSource::Normal, id);
    return config ? config->brainRootPrefab : Prefab();
}

void SlotController::SpawnBrainRootForSlotNpc() {
    const BrainRootConfig* config = GetRandomConfig();
    if (!config) return;
    BrainRootController& brainrot = TakeFromPool(*config);
    brainrot.Level = RollLevel();
    brainrot.Init(*config, BrainRootSpawnType::BaseArea);
    SetUp(brainrot);
}

void SlotController::LoadSlot(const SaveDataSlot& record) {
    const BrainRootSource source = ConvertFromIndexToBrainRootSource(record.IndexSource);
    const auto* config =
        ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfig(source, record.IdBrainRot);
    // Checked before the slot is cleared, so an unknown kind leaves the present brainrot and its
    // coins alone.
    if (!config) return;
    RemoveBrainRoot();
    BrainRootController& brainrot = TakeFromPool(*config);
    // With a table of 10 levels, a recorded 14 loads as 10 and a 0 as 1.
    brainrot.Level = std::clamp(record.Level, 1, config->levelConfigs.MaxLevel());
    brainrot.SetFireMutation(record.HasFireMutation);
    brainrot.Init(*config, BrainRootSpawnType::BaseArea);
    // Must follow `RemoveBrainRoot`, which zeroes the counter. The slot is still empty here, so
    // the label is left to `SetUpForLoadSlot`.
    _increaseCoins.Set(record.Coins);
    SetUpForLoadSlot(brainrot);
}

void SlotController::SetUpForLoadSlot(BrainRootController& brainrot) {
    SetUp(brainrot);
    ShowIncreaseCoins(UncollectedCoins());
}

// An empty slot gives no record. The kind's id is saved with its source because `LoadSlot` needs
// both to find the config.
std::optional<SaveDataSlot> SlotController::SaveSlot() const {
    if (!HaveBrainRoot()) return std::nullopt;
    const BrainRootConfig& config = _brainRootController->Config();
    return SaveDataSlot{.IdBase = _idBase,
                        .IdFloor = _idFloor,
                        .IdSlot = _idSlot,
                        .Coins = UncollectedCoins(),
                        .IdBrainRot = config.ID,
                        .Level = _brainRootController->Level,
                        .IndexSource = ConvertFromBrainRootSourceToIndex(config.Source),
                        .HasFireMutation = _brainRootController->HasFireMutation()};
}

// The sum stops at the type's limit instead of wrapping round to a negative balance.
void SlotController::IncreaseCoins() {
    if (HaveBrainRoot()) _increaseCoins.Set(SaturatingSum(UncollectedCoins(), _brainRootController->MoneyPerSecond()));
}

void SlotController::ShowIncreaseCoins(int64_t amount) {
    if (HaveBrainRoot()) CoinCollect->text = Utilities::Format(amount);
}

void SlotController::OnTriggerEnter(Collider& other) {
    // The cash canvas doubles as the sign of a filled slot, which `Collect` relies on when it
    // lifts the brainrot.
    if (!IsPlayers() || !UICanvasCash->IsActiveSelf() || !PlayerOf(other)) return;
    log::Info("Player đã nhặt vật phẩm!");
    if (UncollectedCoins() > 0) Collect();
}

// Does not ask whether the slot is filled, so the hand and the flag are also cleared when the
// brainrot went while the player stood here.
void SlotController::OnTriggerExit(Collider& other) {
    if (!IsPlayers() || !PlayerOf(other)) return;
    handTutorial->SetActive(false);
    IsColliderCollectWithPlayer = false;
}

void SlotController::Collect() {
    // Paid out before the counter is zeroed, as the sum is read from it.
    GameController::Instance()->AddCoins(UncollectedCoins(), 1);
    _increaseCoins.Set(0);
    IsColliderCollectWithPlayer = true;

    LiftBrainrot();
    Sounds().PlaySound(collectSound);
    slotVFX->PlayCollectPS();
    if (!ServiceLocator::Resolve<PlayerDataController>().IsTutorialUpgrade()) handTutorial->SetActive(true);
    // Without a home view only the flying coins are skipped; the payment is already made.
    if (const auto hud = GameSingleton::Instance()->homeViewController) {
        const Vec2 from = Utilities::ConvertToScreenPoint(GetPointReviseCoin().Position());
        CoinFxSpawner::Instance()->SpawnCoins(from, hud->GetScenePosCoin());
    }
    StealModeManager::Current()->OnCoinsCollected();
}

void SlotController::LiftBrainrot() {
    Object& brainrot = _brainRootController->GetObject();
    // Taken from the stand and not from the brainrot, so a hop begun in mid-air does not add up. A
    // stand at height 1 gives a rise to 4.5 and a return to 1.
    const float rest = BrainRootPoition->Position().y;
    _liftTween.Replace(tween::Sequence(*this)
                           .Add(tween::MoveY(brainrot, rest + kHopHeight, 0.3f))
                           .Add(tween::MoveY(brainrot, rest, 0.1f).Eased(Ease::InQuad)));
}

void SlotController::MoveBrainrotToSlot() {
    Object& brainrot = _brainRootController->GetObject();
    brainrot.SetParent(&GetObject());
    const Vec3 stand = BrainRootPoition->LocalPosition();
    const auto arrive = [this] {
        _isPlaced = true;
        UICanvasCash->SetActive(true);
    };
    _isPlaced = false;
    // Turns towards the stand, walks for 2 seconds, reports the arrival, then turns back. The last
    // rotation is read while the sequence is being built, so it is the one held before the first
    // turn.
    _liftTween.Replace(
        tween::Sequence(*this)
            .Add(tween::LocalRotate(brainrot, LookRotation(Flat(stand - brainrot.LocalPosition())), 0.2f))
            .Add(tween::LocalMove(brainrot, stand, 2).Eased(Ease::Linear))
            .Call(arrive)
            .Add(tween::LocalRotate(brainrot, brainrot.LocalRotation(), 0.15f)));
}

}  // namespace game
