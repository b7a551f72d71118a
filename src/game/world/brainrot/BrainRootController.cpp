/*
 * Carries a brainrot through a pooled life: `Init` gives it a kind, draws or keeps its level, and
 * starts its countdown and card. A press on the steal button goes through `Catch`, which marks it
 * taken, and then to the player. `RideOn` halts the countdown and `FallFrom` resumes it with the
 * seconds left. `_kidNapped` guards against a second catch, and the spawn type decides whether
 * time runs out at all. On a find map there is neither countdown nor despawn.
 */
#include "game/world/brainrot/BrainRootController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/core/Utilities.h"
#include "game/data/RebuildDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/screens/home/HomeViewController.h"
#include "game/world/base/SlotController.h"
#include "game/world/brainrot/BrainRootRolls.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr int kShortestLife = 40, kLongestLife = 89;
constexpr float kGrowthPerRarity = 0.1f;
constexpr float kEscapeModeScale = 1.3f;
constexpr float kFireIncome = 1.05f;
// Relative to the carrier. `FallFrom` also takes its reach from the z here, so the two stay in
// step.
const Vec3 kCarriedPosition{0, 0.5f, 2};

bool OnFindMap() {
    return GameModeManager::Instance()->IsFindMode();
}

}  // namespace

const BrainRootConfig& BrainRootController::Config() const {
    if (!_config) throw std::logic_error("a brainrot was used before its Init");
    return *_config;
}

void BrainRootController::Init(const BrainRootConfig& config, BrainRootSpawnType spawnType) {
    // The old pointer is null only at the first `Init` of this object, and `OnDespawn` leaves it
    // set, so a reuse from the pool skips the set-up. Only the address is kept: the config must
    // outlive the brainrot.
    const bool firstLife = !std::exchange(_config, &config);
    if (firstLife) SetUpOnce();
    _spawnType = spawnType;
    if (spawnType == BrainRootSpawnType::PlayArea) {
        Level = RollLevel();
        _timeExist = 0;
        _kidNapped = false;
        InPlayArea = true;
    }
    // The countdown needs the spawn type and the cleared time from above, and the card needs the
    // level, so these calls come last.
    StartCoolDown();
    InitUI();
    ActiveTick();
}

void BrainRootController::SetUpOnce() {
    GetObject().SetLayerRecursively(layers::kBrainrot);
    stealCanvas->SetActive(false);
    // A find map has no stealing, so the scaling, the button's handler and the subscription below
    // are all left out.
    if (OnFindMap()) {
        SetActiveGravity(false);
        for (const auto& label : {levelText, moneyPerSecondText}) label->SetActive(false);
        return;
    }
    const int rarity = static_cast<int>(ConvertRarityBrainRoot(static_cast<int>(_config->RarityBrainRoot)));
    const float modeScale = GameModeManager::Instance()->IsEscapeMode() ? kEscapeModeScale : 1;
    // Multiplies the scale already there, so a second run would enlarge it again. A rarity value
    // of 2 gives 1.2, and in escape mode 1.2 * 1.3 = 1.56.
    GetObject().SetLocalScale(GetObject().LocalScale() * (1 + kGrowthPerRarity * rarity) * modeScale);
    stealButton->onPointerUp.Connect(*this, &BrainRootController::OnStealPressed);
    // Full hands can take nothing more, so the buttons offered beside the one taken go until the hands are free.
    Subscribe<Events::PlayerKidNapBrainRot>([this](const Events::PlayerKidNapBrainRot& e) {
        if (e.KidNap && !InWish && _thirdPersonController) HideButton();
    });
}

void BrainRootController::InitUI() {
    // Comes before the refresh, which prints the stored income and doesn't work it out.
    RecalculateMoneyPerSecond();
    RefreshUiInfo();
    nameText->text = _config->Name.empty() ? "TestName" : _config->Name;
    rareText->text = ToString(_config->RarityBrainRoot);
}

void BrainRootController::OnDespawn() {
    _kidNapped = InWish = InPlayArea = false;
    slotTemp = nullptr;
    _timeExist = 0;
    SetFireMutation(false);
    SetActiveGravity(!OnFindMap());
    HideButton();
}

void BrainRootController::RecalculateMoneyPerSecond() {
    const auto base = static_cast<float>(Config().levelConfigs.Row(Level).MoneyPerSecond);
    const float income = ServiceLocator::Resolve<RebuildDataController>().CurrentMultiplier() * base;
    // The fraction is dropped: a base of 50 at a multiplier of 1 burns for 52.5 and pays 52.
    _moneyPerSecond = static_cast<int64_t>(_hasFireMutation ? income * kFireIncome : income);
}

void BrainRootController::RefreshUiInfo() {
    levelText->text = fmt::format("Level {}", Level);
    moneyPerSecondText->text = Utilities::Format(_moneyPerSecond) + "/s";
}

void BrainRootController::SetFireMutation(bool burning) {
    // Only a change touches the effect. The income isn't updated here.
    if (std::exchange(_hasFireMutation, burning) != burning) ApplyMutationVisual();
}

void BrainRootController::ApplyMutationVisual() {
    if (!fireMutationVFX) return;
    if (!_hasFireMutation) {
        fireMutationVFX->Stop();
        // `Stop` ends the emission, and `Clear` removes the particles still in the air.
        fireMutationVFX->Clear();
    } else if (!fireMutationVFX->IsEmitting()) {
        fireMutationVFX->Play();
    }
}

void BrainRootController::ActiveTick() {
    const Ref<ModeManager> mode = ModeManager::Current();
    if (tickObj) tickObj->SetActive(mode && mode->MarksAsFound(Config()));
}

void BrainRootController::ShowTick() {
    if (tickObj) tickObj->SetActive(true);
}

void BrainRootController::ShowButton(ThirdPersonController& player) {
    const Object* parent = GetObject().Parent();
    // Direct parent only: a slot higher up the hierarchy wouldn't hold the button back.
    if (_kidNapped || (parent && parent->Get<SlotController>()) || !player.HasFreeHands()) return;
    stealCanvas->SetActive(true);
    _thirdPersonController = player;
}

void BrainRootController::HideButton() {
    stealCanvas->SetActive(false);
    _thirdPersonController = nullptr;
}

void BrainRootController::ShowButtonForWish() {
    stealCanvas->SetActive(true);
}

void BrainRootController::OnStealPressed() {
    // A copy, because `HideButton` clears the field, and `RideOn` calls it when the brainrot is
    // picked up.
    const Ref<ThirdPersonController> player = _thirdPersonController;
    if (!player || !Catch()) return;
    player->CatchBrainRoot(*this);
    if (InWish) bus::Publish(Events::ActiveUiWishingWellEvent{});
}

bool BrainRootController::Catch() {
    // With no player beside it the test of the hands is skipped, so other takers can use this too.
    // A refusal hides the canvas but keeps the player.
    if (_kidNapped || (_thirdPersonController && !_thirdPersonController->HasFreeHands())) {
        stealCanvas->SetActive(false);
        return false;
    }
    // Set before the signal, so listeners see it as taken and a nested `Catch` returns false.
    _kidNapped = true;
    OnCaught.Emit(this);
    return true;
}

void BrainRootController::RideOn(Object& carrier) {
    // Leaves `_timeExist` as it is, for `FallFrom` to run on from.
    StopCoroutine();
    HideButton();
    SetActiveGravity(false);
    _kidNapped = true;
    // The parent comes first, as the position and rotation below are local to it.
    GetObject().SetParent(&carrier);
    GetObject().SetLocalPosition(kCarriedPosition).SetLocalRotation(kNoRotation);
}

void BrainRootController::FallFrom(const Object& carrier, Object* parent) {
    GetObject().SetParent(parent);
    // Held against a wall it is inside that wall, or beyond it, and would be lost.
    const Ray reach{carrier.Position() + kUp, carrier.Forward()};
    // The ray starts one unit above the carrier's position and reaches 2 + 1 = 3 units ahead. If
    // it meets something solid, the brainrot drops from the ray's start, which is on the carrier's
    // side of the wall.
    if (physics::Raycast(reach, kCarriedPosition.z + 1, {layers::kSolid})) GetObject().SetPosition(reach.origin);
    SetActiveGravity(true);
    _kidNapped = false;
    StartCoolDown();
}

void BrainRootController::SetActiveGravity(bool active) {
    auto& body = Require<RigidBody>();
    body.useGravity = active;
    body.isKinematic = !active;
    // Motion from before the switch must not carry on after it.
    body.velocity = {};
}

void BrainRootController::StartCoolDown() {
    const bool mortal = _spawnType == BrainRootSpawnType::PlayArea && !OnFindMap();
    timerText->SetActive(mortal);
    if (!mortal) return;
    // One dropped with 12 seconds left goes on from 12; zero means no time was ever drawn, or it
    // was cleared, and a new one is rolled.
    SetTimeExist(_timeExist > 0 ? _timeExist : Rng().Int(kShortestLife, kLongestLife));
    _lifetime.Replace(StartRoutine(CountDownLife()));
}

void BrainRootController::StopCoroutine() {
    _lifetime.Stop();
    timerText->SetActive(false);
}

void BrainRootController::SetTimeExist(int seconds) {
    _timeExist = seconds;
    timerText->text = fmt::format("{}s", seconds);
}

Routine BrainRootController::CountDownLife() {
    // The type is read again after each second, so a brainrot moved to `BaseArea` with time left
    // drops out of the loop and doesn't reach `EndLife`.
    while (_spawnType == BrainRootSpawnType::PlayArea && _timeExist > 0) {
        co_await Seconds(1);
        SetTimeExist(_timeExist - 1);
    }
    timerText->SetActive(false);
    if (_timeExist <= 0) EndLife();
}

void BrainRootController::EndLife() {
    if (_kidNapped) log::Info("Show popup watch reward");
    DespawnBrainRot();
    // `_config` can still be read after the despawn, since `OnDespawn` doesn't clear it.
    if (const auto mode = StealModeManager::Current()) mode->OnBrainrotLost(_config->RarityBrainRoot);
    if (_kidNapped && !OnFindMap()) {
        if (const auto hud = GameSingleton::Instance()->homeViewController) hud->ActiveDropButton(false);
    }
}

void BrainRootController::DespawnBrainRot() {
    if (!OnFindMap()) pool::Despawn(GetObject());
}

}  // namespace game
