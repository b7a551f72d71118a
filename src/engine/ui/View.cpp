/*
 * Shows a starting view if asked, then deactivates it if it is still hidden.
 */
#include "engine/ui/View.h"

namespace engine::ui {

void View::Start() {
    if (showOnStart) Show();
    if (State() == Visibility::Hidden) SetActive(false);
}

}  // namespace engine::ui
