#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Fwd.h"
#include "game/core/Popups.h"

namespace game {

struct BrainRootConfig;

/// Reveals a brainrot that has been found or won. The game goes on behind it.
class ShowBrainrotFindPopup : public KxPopupBase<const BrainRootConfig*> {
public:
    static constexpr const char* kName = GameConstants::POPUP_BRAINROT_FIND_NAME;

    ShowBrainrotFindPopup() : KxPopupBase({.showsRectangle = true}) {}

    Ref<ui::Image> icon;
    Ref<ui::Image> glow;  ///< Behind the icon, in the colour of the rarity.
    Ref<ui::Text> txtBrainrotName, txtBrainrotRarity;
    AudioClip fanfare;

    /// Opens the popup on this config, unless one is on top already.
    static void Reveal(const BrainRootConfig* config);
    /// Null leaves it as its template has it.
    void UpdateContent(const BrainRootConfig* config) override;
    void OnHide() { Hide(); }

protected:
    void OnHideStart() override;

private:
    void PlayPopEffect();

    Handle _pop;
};

}  // namespace game
