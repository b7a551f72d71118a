#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Fwd.h"
#include "game/core/Popups.h"

namespace game {

/// Asks the player to pay for the next floor of the base or for its tunnel, and unlocks that on agreement.
class WarningPopup : public PopupBase {
public:
    static constexpr const char* kName = GameConstants::POPUP_WARNING_NAME;
    static constexpr int kUnlockTunnel = -1;

    WarningPopup() : PopupBase({.pausesPlay = true, .showsRectangle = true, .lastUntilHidden = true}) {}

    Ref<ui::Button> closeButton;
    Ref<ui::Button> agreeButton;
    Ref<ui::Button> denyButton;
    Ref<ui::Text> discription;
    AudioClip soundOpen;

    /// Makes the offer. `idAction` is the stair's id, 1 or 2, or `kUnlockTunnel`.
    void SetDiscription(const std::string& text, int64_t price, int idAction);

protected:
    void Start() override;
    void OnShowStart() override;

private:
    void AgreeButton();
    void Unlock() const;

    int64_t _price = 0;
    int _idAction = 0;
};

}  // namespace game
