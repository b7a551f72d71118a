#pragma once

#include "engine/ui/Fwd.h"
#include "game/core/Popups.h"

namespace game {

/// The game-wide short message, which leaves by itself. See `ShowToast`.
class ToastPopup : public PopupBase {
public:
    static constexpr const char* kName = GameConstants::POPUP_TOAST_NAME;

    Ref<ui::Text> textContent;
    float staySeconds = 2;  ///< Real time.

    void SetText(const std::string& content);

protected:
    void OnShowStart() override;
};

}  // namespace game
