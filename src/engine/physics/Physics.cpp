/*
 * Answers casts and overlap tests. `CastAll` and `OverlapAll` ask the world for candidates and
 * then test their exact shapes; the public functions are thin fronts that choose the radius or the
 * box.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/World.h"

namespace engine::physics {
namespace {

std::vector<Hit> CastAll(Ray ray, float radius, float distance, Filter filter) {
    // Distances count along a unit vector, so callers need not normalise theirs.
    ray.direction = Normalized(ray.direction);
    std::vector<Hit> hits;
    for (Collider* collider : World::Get().Along(ray, radius, distance, filter)) {
        std::optional<Contact> first;
        for (const Convex& shape : collider->Shapes()) {
            // A hit shortens the reach for the shapes after it: once one is found at 3, another at
            // 5 is no longer reported, so the last contact kept is the nearest.
            if (const auto contact = Cast(ray, radius, first ? first->distance : distance, shape)) first = contact;
        }
        if (first) hits.push_back({*first, collider});
    }
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::vector<Collider*> OverlapAll(const RoundedBox& box, Filter filter) {
    std::vector<Collider*> found = World::Get().Near(BoundsOf(box), filter);
    std::erase_if(found, [&](Collider* collider) { return !collider->Overlaps(box); });
    return found;
}

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, float distance, Filter filter) {
    return SphereCast(ray, 0, distance, filter);
}

std::vector<Hit> RaycastAll(const Ray& ray, float distance, Filter filter) {
    return CastAll(ray, 0, distance, filter);
}

std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance, Filter filter) {
    const std::vector<Hit> hits = CastAll(ray, radius, distance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, Filter filter) {
    // Without a half size the rounded box is a sphere.
    return OverlapAll({.centre = centre, .radius = radius}, filter);
}

std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 size, Quat rotation, Filter filter) {
    return OverlapAll({centre, rotation, size / 2.f}, filter);
}

bool CheckSphere(Vec3 centre, float radius, Filter filter) {
    return !OverlapSphere(centre, radius, filter).empty();
}

}  // namespace engine::physics
