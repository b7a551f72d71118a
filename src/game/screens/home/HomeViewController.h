#pragma once

#include "engine/core/Sprite.h"
#include "game/modes/find/BoosterType.h"
#include "game/world/Fwd.h"

namespace game {

class DisplayCoins;

/// The button bar of the home screen and of every mode. It wires the buttons, shows those that suit the scene, and is
/// the world's way to the screen, through `GameSingleton::homeViewController`.
class HomeViewController : public Component {
public:
    Ref<ui::Canvas> currentCanvas;  ///< When empty, the canvas that the view is on.
    Ref<Object> leftBar, upBar;     ///< Switched on a second after each show.
    Ref<ui::Button> homeButton, dropButton, settingButton, skinShopButton, collectionButton, rebuildButton, gearButton;
    Ref<DisplayCoins> _displayCoins;

    // Find mode. The template binds its three buttons.
    Ref<ui::Button> spawnButton, findBoostButton, flyBoostButton;
    Ref<ui::Slider> progressFind;
    Ref<ui::Text> txtProgressFind;
    Ref<ParticleSystem> findVfx;
    Ref<ui::Image> iconBrainrot;
    Ref<ui::CanvasGroup> iconBrainrotCvs;
    Ref<Object> handTUT;                ///< Points at the respawn button.
    Ref<ui::Text> txtCooldownJectpack;  ///< Its parent shows only during a flight.

    void ActiveDropButton(bool value);
    bool IsDropButtonActive() const;
    /// The pixel that collected coins fly to.
    Vec2 GetScenePosCoin() const;
    /// Leaves the mode's scene, saving first unless it is a find map.
    void BackHome();

    /// Shows how many brainrots have been found, with a flourish.
    void UpdateProgressFindMode();
    /// Briefly shows a brainrot that had been found before.
    void OnShowNotiFindMode(const Sprite& icon);
    /// These two offer their booster for an ad.
    void OnUsingJectpack();
    void OnUsingHint();
    void Respawn();

protected:
    void OnCreate() override;
    void Start() override;

private:
    void WireButtons();
    void ActionOnShow();
    void ActiveButtons();

    void OfferBooster(const std::string& placement, BoosterType type);
    void OnShowCooldownJectpack(BoosterType type, bool isUsing);
    Task<> IEUsingJectpack();

    Handle _notiTween;
    Handle _txtFindTw;
    Handle _jetpackCountdown;
};

}  // namespace game
