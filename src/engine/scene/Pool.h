#pragma once

#include "engine/scene/Prefab.h"

/// Reuses copies of templates within a scene. A pooled object is created and started once and enabled in every life;
/// it keeps its scale and its components' fields from one life to the next.
namespace engine::pool {

Object& Spawn(const Prefab& prefab, const Placement& placement = {});
/// Deactivates the object and takes it from its parent at once. A second return is ignored, and an object that the
/// pool did not make is destroyed.
void Despawn(Object& object);

}  // namespace engine::pool
