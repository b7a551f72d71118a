#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

using namespace engine;

/// Turns its object to face the way the camera does, for as long as the camera can see it.
class LookatCamera : public Component {
public:
    Ref<Camera> cameraMain;  ///< The main camera at the start.

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
