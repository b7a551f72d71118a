/*
 * Each showing starts a timer on the real clock that ends in `Hide`.
 */
#include "game/screens/toast/ToastPopup.h"

#include "engine/ui/Text.h"

namespace game {

void ToastPopup::SetText(const std::string& content) {
    textContent->text = content;
}

void ToastPopup::OnShowStart() {
    After(
        staySeconds, [this] { Hide(); }, Clock::Real);
}

}  // namespace game
