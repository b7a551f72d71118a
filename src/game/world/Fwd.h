#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "game/core/Layers.h"

// The classes of the world refer to one another freely. Their headers get the names from here, so that the knot stays
// in the .cpp files.

namespace engine {
class Animator;
class CharacterController;
class LineRenderer;
class ModelRenderer;
class NavAgent;
class NavObstacle;
class ParticleSystem;
class PlayerInput;
class RigidBody;
}  // namespace engine

namespace game {
class BaseController;
class BrainRootController;
class FloorController;
class PlayAreaController;
class RunkitInputs;
class SlotController;
class ThirdPersonController;
class TutorialController;
struct BrainRootConfig;
}  // namespace game
