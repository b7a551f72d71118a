/*
 * Offers one unlock for coins. `SetDiscription` stores the price and the action id. Agreeing
 * spends that price, applies the unlock, saves and hides, in that order, while a failed payment
 * leaves the popup open.
 */
#include "game/screens/warning/WarningPopup.h"

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/Utilities.h"
#include "game/data/PlayerDataController.h"
#include "game/world/GameController.h"

namespace game {

void WarningPopup::SetDiscription(const std::string& text, int64_t price, int idAction) {
    discription->text = text + " " + Utilities::Format(price);
    _price = price;
    _idAction = idAction;
}

void WarningPopup::Start() {
    closeButton->onPointerUp.Connect(*this, &WarningPopup::Hide);
    denyButton->onPointerUp.Connect(*this, &WarningPopup::Hide);
    agreeButton->onPointerUp.Connect(*this, &WarningPopup::AgreeButton);
}

void WarningPopup::OnShowStart() {
    Sounds().PlaySound(soundOpen);
}

void WarningPopup::AgreeButton() {
    // A click that lands once the popup is no longer open is dropped, so that it cannot pay a
    // second time.
    if (!IsOpen()) return;
    GameController& game = *GameController::Instance();
    if (!game.TrySpend(_price, "No Have Coins to Unlock")) return;
    Unlock();
    game.SaveGame();
    Hide();
}

void WarningPopup::Unlock() const {
    auto& player = ServiceLocator::Resolve<PlayerDataController>();
    // Both stair ids act alike: either raises the base level by one, so the id does not pick the
    // floor.
    if (_idAction == 1 || _idAction == 2) {
        player.SetLevelBase(player.LevelBase() + 1);
        bus::Publish(Events::UnlockFloorEvent{});
    } else if (_idAction == kUnlockTunnel) {
        player.SetUnlockTunnel(true);
        bus::Publish(Events::UnlockTunnelEvent{});
    }
}

}  // namespace game
