#pragma once

#include "engine/scene/Object.h"

// The props that any map may have. Each is a new root object that stands on `position`. The statue and the pad are
// solid, so add them before the navigation mesh is baked.
namespace content {

using namespace engine;

/// A skin on a pedestal 7 wide, facing along `yaw`. It is offered to a player who comes within 7 of its middle.
Object& AddSkinStatue(Vec3 position, float yaw, int skinId);
/// A bystander in a random skin and wings, with a pet at its side.
Object& AddDecorativeCharacter(Vec3 position, float yaw);
/// An arrow under a caption, which show while the player is within 20.
Object& AddTutorialMarker(Vec3 position, const std::string& caption);
/// A pad 8 wide that throws the player up at `force` units a second, to a height of force² / 180.
Object& AddBouncePad(Vec3 position, float force);

}  // namespace content
