#pragma once

#include "game/world/Fwd.h"

namespace game {

/// The button bar of the home screen and of every mode.
class HomeViewController : public Component {
public:
    Ref<ui::Button> dropButton;

    void ActiveDropButton(bool value);
    bool IsDropButtonActive() const;
    /// The pixel that collected coins fly to.
    Vec2 GetScenePosCoin() const;
};

}  // namespace game
