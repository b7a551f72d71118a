#pragma once

#include "engine/physics/Collider.h"

/// Queries see every live collider where it is at the moment of the call.
namespace engine::physics {

enum class Triggers { Ignore, Include };

struct Filter {
    LayerMask layers = LayerMask::All();
    Triggers triggers = Triggers::Ignore;
};

/// Good for the frame; hold a `Ref` to keep the collider longer.
struct Hit : Contact {
    Collider* collider = nullptr;
};

// Casts pass through a shape that they begin inside: `Raycast({from, -kUp}, 5, {layers::kGround})`.

std::optional<Hit> Raycast(const Ray& ray, float distance, Filter filter = {});
/// One hit for each collider, the nearest first.
std::vector<Hit> RaycastAll(const Ray& ray, float distance, Filter filter = {});
std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance, Filter filter = {});

// Overlaps list the colliders in the order they were enabled.

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, Filter filter = {});
std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 size, Quat rotation = kNoRotation, Filter filter = {});
bool CheckSphere(Vec3 centre, float radius, Filter filter = {});

}  // namespace engine::physics
