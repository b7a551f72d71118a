/*
 * Handles what the player does at a slot: seeing its buttons, and upgrading, selling, picking up,
 * stealing or placing a brainrot. The trigger hands the player to ShowButton, which keeps them for
 * the click handlers and chooses between the owner's buttons and the thief's; HideButton lets go
 * of them. Handlers check the slot again before acting. Picking up and stealing take the brainrot
 * out through LetGo, and placing puts one in through SetUp.
 */
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Popups.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Utilities.h"
#include "game/data/PlayerDataController.h"
#include "game/data/RebuildDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/monetization/Extensions.h"
#include "game/world/GameController.h"
#include "game/world/base/SlotController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr int kOverlaySortingOrder = 32760;

/// What the next level costs; nothing at the last one.
std::optional<int64_t> UpgradeCost(const BrainRootController& brainrot) {
    const BrainRootConfig& config = brainrot.Config();
    // With a limit of 5, level 4 returns the cost listed for level 5, and level 5 returns nothing.
    if (brainrot.Level >= GameController::LimitOfDataLevel(config.Source, config.ID)) return std::nullopt;
    return GameController::DataLevelForBrainRot(config.levelConfigs, brainrot.Level + 1).upgradeCost;
}

}  // namespace

void SlotColliderPlayer::OnPlayerEnter(ThirdPersonController& player) {
    _slotController->IsColliderWithPlayer = true;
    _slotController->ShowButton(player);
}

void SlotColliderPlayer::OnPlayerExit() {
    _slotController->IsColliderWithPlayer = false;
    _slotController->HideButton();
}

void SlotController::Start() {
    const auto wire = [this](ui::Button& button, const char* logLine, void (SlotController::*action)()) {
        // The handler outlives this call, so it copies the log line and the method pointer instead
        // of referring to the parameters.
        button.onPointerUp.Connect(*this, [=, this] {
            log::Info("{}", logLine);
            (this->*action)();
        });
    };
    wire(*sellButton, "Sell Brainrot", &SlotController::OnClickSellButton);
    wire(*pickUpButton, "Pick Up Brainrot", &SlotController::OnClickPickUpButton);
    wire(*placeButton, "Place Brainrot", &SlotController::OnClickPlaceButton);
    wire(*stealButton, "Steal Brainrot", &SlotController::OnClickStealButton);
    wire(*upgradeButton, "Upgrade", &SlotController::OnUpgrateButton);
    handTutorial->SetActive(false);
    pickUpButton->SetActive(false);
}

void SlotController::SetUp() {
    UICanvasButton->onTop = true;
    UICanvasButton->sortingOrder = kOverlaySortingOrder;
}

void SlotController::ShowButton(ThirdPersonController& player) {
    _thirdPersonController = player;
    const bool own = player.GetIdBase() == _idBase;
    // Brainrots are placed at the gate, so an empty slot has nothing to offer.
    UICanvasButton->SetActive(HaveBrainRoot() && _isPlaced);
    haveBrainRootButton->SetActive(own);
    stealBrainRootButton->SetActive(!own);
    haveNotBrainRootButton->SetActive(false);
}

void SlotController::HideButton() {
    UICanvasButton->SetActive(false);
    // Without a player, picking up, robbing and placing do nothing.
    _thirdPersonController = nullptr;
}

void SlotController::ShowInfoUpgradeButton() {
    // The slot must hold a brainrot, as the pointer is used unchecked.
    const std::optional<int64_t> cost = UpgradeCost(*_brainRootController);
    infoUpgrade->text = cost ? fmt::format("Level {}", _brainRootController->Level) : "Max Level";
    // The level text is lifted only when a cost is shown with it; at the last level it sits at the
    // origin.
    infoUpgrade->GetObject().SetLocalPosition(kUp * (cost ? infoUpgradeLift : 0));
    coinUpgrade->text = cost ? "$" + Utilities::Format(*cost) : "";
    coinUpgrade->SetActive(cost.has_value());
}

void SlotController::ShowPriceSellText(int64_t price) {
    priceSellText->text = "$" + Utilities::Format(price);
}

void SlotController::OnUpgrateButton() {
    log::Info("Onclick Upgrade");
    if (!IsPlayers() || !HaveBrainRoot()) return;
    const std::optional<int64_t> cost = UpgradeCost(*_brainRootController);
    GameController& game = *GameController::Instance();
    // Having exactly the cost is enough. The missing cost also picks the toast: none means the
    // last level, otherwise coins are short.
    if (!cost || game.coins < *cost) {
        ShowToast(cost ? "No Have Coins to Upgrade" : "Limit to Upgrade");
        return;
    }
    // The level goes up before the texts are refreshed, since ShowInfoUpgradeButton reads it to
    // show the following cost. The amount charged was read earlier, so it is still the price of
    // the level just bought.
    ++_brainRootController->Level;
    _brainRootController->RecalculateMoneyPerSecond();
    _brainRootController->RefreshUiInfo();
    // The factor is 1 here, where a sale passes the rebuild multiplier.
    game.AddCoins(-*cost, 1);
    ShowInfoUpgradeButton();
    slotVFX->PlayUpgradePS();
    Sounds().PlaySound(upgradeSound);

    auto& data = ServiceLocator::Resolve<PlayerDataController>();
    if (!data.IsTutorialUpgrade()) data.SetIsTutorialUpgrade(true);
    handTutorial->SetActive(false);
}

void SlotController::OnClickSellButton() {
    if (!HaveBrainRoot()) return;
    const float multiplier = ServiceLocator::Resolve<RebuildDataController>().CurrentMultiplier();
    GameController::Instance()->AddCoins(_priceSell, multiplier);
    RemoveBrainRoot();
}

void SlotController::OnClickPickUpButton() {
    if (!HaveBrainRoot() || !_thirdPersonController) return;
    // This is checked before LetGo, so a player with full hands leaves the brainrot in its slot.
    if (_thirdPersonController->IsCarrying()) {
        ShowToast("Can't Pickup");
    } else {
        _thirdPersonController->CatchBrainRoot(*LetGo());
    }
}

void SlotController::OnClickStealButton() {
    // Rob runs as the video's callback, by which time the player may have left or the slot been
    // emptied, so it checks both again.
    if (!IsPlayers()) Extensions::ShowRewardVideo(*this, "steal_brainrot", [this] { Rob(); });
}

void SlotController::Rob() {
    // A local reference keeps the player at hand even if the member is cleared while the brainrot
    // is let go.
    const Ref<ThirdPersonController> player = _thirdPersonController;
    if (!HaveBrainRoot() || !player) return;
    if (player->IsCarrying()) {
        ShowToast("Can't ROB");
    } else {
        player->RobBrainRoot(*LetGo(), _idBase);
    }
}

void SlotController::OnClickPlaceButton() {
    if (!IsPlayers() || HaveBrainRoot()) return;
    // Only the canvas is hidden: HideButton would also clear the player, who is needed on the next
    // line.
    UICanvasButton->SetActive(false);
    BrainRootController* brainrot = _thirdPersonController ? _thirdPersonController->DeliverBrainRoot() : nullptr;
    // Null covers both a player who has gone and one who delivers nothing; the slot then stays
    // empty.
    if (!brainrot) {
        log::Info("Brainrot null");
        return;
    }
    log::Info("Snap Brainrot");
    SetUp(*brainrot);
    StealModeManager::Current()->OnBrainrotPlaced(brainrot->Config().RarityBrainRoot);
}

}  // namespace game
