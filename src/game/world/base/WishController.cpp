#include "game/world/base/WishController.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/Popups.h"
#include "game/core/ServiceLocator.h"
#include "game/data/BrainRootDataController.h"
#include "game/data/PlayerDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/monetization/Extensions.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/brainrot/BrainRootRolls.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

PlayerDataController& WishProgress() {
    return ServiceLocator::Resolve<PlayerDataController>();
}

/// Where the prize that waits in a well of the live mode's base is kept, so that the same one waits there again: drawn
/// afresh at every start of the scene, it could be drawn again and again until it came out rare.
std::string KeptPrizeKey(TypeWish type) {
    return fmt::format("wishPrize_{}_{}", ToString(WishProgress().LiveMode()), static_cast<int>(type));
}

}  // namespace

void WishController::Start() {
    dropButton->onPointerUp.Connect(*this, &WishController::DropButton);
    unlockButton->onPointerUp.Connect(*this, &WishController::OnClickUnlock);
    ShowProcessWish();
    ShowTitleText();
    InitUiComponents();
    RefreshUnlockState();
    dropButton->SetActive(false);
    Subscribe<Events::ActiveUiWishingWellEvent>([this] { OnPrizeTaken(); });
    // The count stays full until the prize is taken, so that one left behind waits here again.
    if (IsPrizeOwed()) MakePrize(true);
}

void WishController::MakePrize(bool again) {
    // Kept under the well's own variant, which a variant with no table of its own serves from the normal one.
    const BrainRootSource variant = SourceOf(_typeWish);
    std::istringstream kept(Preferences::GetString(KeptPrizeKey(_typeWish)));
    int source = 0, id = 0, level = 0;
    const BrainRootConfig* config = nullptr;
    if (again && kept >> source >> id >> level && source == static_cast<int>(variant)) {
        config = ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfig(variant, id);
    }
    if (config && level >= 1 && level <= kHighestRolledLevel) {
        PlacePrize(*config, level);
    } else {
        SpawnBrainRoot();
    }
    if (!_prize) return WishProgress().ResetProcessWish(_typeWish);  // The variant has no brainrots to give.
    const BrainRootConfig& made = _prize->Config();
    Preferences::SetString(KeptPrizeKey(_typeWish),
                           fmt::format("{} {} {}", static_cast<int>(variant), made.ID, _prize->Level));
    ActiveUi(false);
}

bool WishController::IsPrizeOwed() const {
    return WishProgress().GetProcessWish(_typeWish) >= amountProcess;
}

void WishController::OnPrizeTaken() {
    const bool ownTaken = _prize && _prize->GetObject().Parent() != &GetObject();
    if (ownTaken) {
        _prize = nullptr;
        WishProgress().ResetProcessWish(_typeWish);
        Preferences::DeleteKey(KeptPrizeKey(_typeWish));
        ShowProcessWish();
    }
    // Another well's prize shows every well again, but for one whose own prize still waits.
    if (!_prize) ActiveUi(true);
}

bool WishController::IsUnlocked() const {
    return WishProgress().GetProcessUnlockWish(_typeWish) >= amountUnlock;
}

void WishController::ShowProcessWish() {
    // While a prize waits the well starts over.
    const int fed = IsPrizeOwed() ? 0 : WishProgress().GetProcessWish(_typeWish);
    processText->text = fmt::format("{}/{}", fed, amountProcess);
    processImage->fillAmount = static_cast<float>(fed) / static_cast<float>(amountProcess);
}

void WishController::ShowTitleText() {
    titleText->text = "Wishing Well " + (_typeWish == TypeWish::None ? "None" : ToString(SourceOf(_typeWish)));
}

void WishController::RefreshUnlockState() {
    dropButton->SetActive(IsUnlocked());
    unlockButton->SetActive(!IsUnlocked());
    if (_processUnlockText)
        _processUnlockText->text = fmt::format("{}/{}", WishProgress().GetProcessUnlockWish(_typeWish), amountUnlock);
}

void WishController::ActiveUi(bool active) {
    dropButton->GetObject().Parent()->SetActive(active);
}

void WishController::ShowButton(ThirdPersonController& player) {
    // Remembered while locked too, so that the drop button that an unlock shows works for whoever stands here.
    _thirdPersonController = player;
    if (IsUnlocked()) dropButton->SetActive(true);
}

void WishController::HideButton() {
    dropButton->SetActive(false);
    _thirdPersonController = nullptr;
}

void WishController::OnClickUnlock() {
    Extensions::ShowRewardVideo(*this, "dont_weak_mode_wish_brainrot", [this] {
        if (IsUnlocked()) return;
        WishProgress().SetProcessUnlockWish(_typeWish);
        RefreshUnlockState();
    });
}

void WishController::DropButton() {
    dropButton->SetActive(false);
    if (!_thirdPersonController) return;
    BrainRootController* offering = _thirdPersonController->DeliverBrainRoot();
    if (!offering) return ShowToast("No Have Brainzot to drop");

    WishProgress().SetProcessWish(_typeWish);
    offering->DespawnBrainRot();
    // Empty-handed now: a beginner is led to the next brainrot, as after a placement, and not on to a slot.
    StealModeManager::Current()->HideMoveToSlotTUT();
    StealModeManager::Current()->AutoFindBrainrot();
    if (IsPrizeOwed()) {
        MakePrize(false);
        log::Info("Wish here");
    }
    ShowProcessWish();
}

void WishController::InitUiComponents() {
    const auto& children = unlockButton->GetObject().Children();
    if (children.size() > 2) _processUnlockText = children[2]->GetInChildren<ui::Text>(Inactive::Include);
}

const BrainRootConfig* WishController::RandomBrainRootConfigByRare(RarityBrainRoot rarity) const {
    return ServiceLocator::Resolve<BrainRootDataController>().RandomBrainRootConfigByRare(SourceOf(_typeWish), rarity);
}

std::vector<const BrainRootConfig*> WishController::GetBrainRootConfigsByRare(RarityBrainRoot rarity) const {
    return ServiceLocator::Resolve<BrainRootDataController>().GetBrainRootConfigsByRare(SourceOf(_typeWish), rarity);
}

const BrainRootConfig* WishController::GetRandomConfig() const {
    return RollKind(SourceOf(_typeWish), RollRarity(_brainRootTiers));
}

void WishController::SpawnBrainRoot() {
    if (const BrainRootConfig* config = GetRandomConfig()) PlacePrize(*config, RollLevel());
}

void WishController::PlacePrize(const BrainRootConfig& config, int level) {
    BrainRootController& prize =
        TakeFromPool(config, {&GetObject(), brainRootPoition->Position(), brainRootPoition->Rotation()});
    prize.Level = level;
    prize.Init(config, BrainRootSpawnType::BaseArea);
    prize.InWish = true;
    prize.ShowButtonForWish();
    _prize = prize;
}

}  // namespace game
