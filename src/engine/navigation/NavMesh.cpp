/*
 * Gathers the scene's solid colliders for baking and answers point and path queries on the surface
 * that Navigation currently holds. Baked data has no effect on the queries until AddData hands it
 * over. The queries fetch the surface afresh on each call, and give an empty result when there is
 * none.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Surface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"

namespace engine::nav {
namespace {

void CollectScenery(const Object& object, LayerMask layers, std::vector<physics::Convex>& scenery) {
    const bool comesAndGoes = object.Get<NavAgent>() || object.Get<CharacterController>() || object.Get<RigidBody>() ||
                              object.Get<NavObstacle>();
    // Returning here leaves out the children as well, so whatever hangs under a moving object is
    // not baked into the ground.
    if (!object.IsActiveSelf() || comesAndGoes) return;
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // This passes over one collider only; children are still visited, and each is tested
        // against the layers by its own layer.
        if (!collider || !collider->IsEnabled() || collider->isTrigger || !layers.Has(object.layer)) continue;
        for (const physics::Convex& shape : collider->Shapes()) scenery.push_back(shape);
    }
    for (const Object* child : object.Children()) CollectScenery(*child, layers, scenery);
}

}  // namespace

std::shared_ptr<const NavMeshData> Bake(const BakeSettings& settings) {
    std::vector<physics::Convex> scenery;
    for (const Object* root : scenes::Roots()) CollectScenery(*root, settings.layers, scenery);
    return std::make_shared<NavMeshData>(settings, scenery);
}

DataHandle AddData(std::shared_ptr<const NavMeshData> data) {
    return Navigation::Get().Add(std::move(data));
}

void RemoveData(DataHandle handle) {
    Navigation::Get().Remove(handle);
}

std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance) {
    const Surface* surface = Navigation::Get().CurrentSurface();
    const auto place = surface ? surface->Locate(position, maxDistance) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

Path FindPath(Vec3 from, Vec3 to) {
    const Surface* surface = Navigation::Get().CurrentSurface();
    const auto start = surface ? surface->Locate(from, kSnapDistance) : std::nullopt;
    const Route route = start ? surface->FindRoute(*start, to) : Route{};
    if (route.status == PathStatus::Invalid) return {};
    // The path begins at the walkable point found near `from`, not at `from` itself, which may lie
    // up to kSnapDistance away.
    Path path{route.status, {start->point}};
    for (const Place& corner : route.corners) path.corners.push_back(corner.point);
    return path;
}

}  // namespace engine::nav
