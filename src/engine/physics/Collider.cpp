/*
 * Keeps each collider's pieces in world space and rebuilds them only when someone asks after a
 * change. Refresh marks them stale and, if the collider is live, queues it with the World;
 * WorldBounds and Overlaps go through Shapes, so they never see stale pieces. OnEnable must add
 * before it refreshes, because a collider without a serial is not queued.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/World.h"

namespace engine {

Collider& Collider::AsTrigger() {
    isTrigger = true;
    Refresh();
    return *this;
}

void Collider::Refresh() {
    _shapesStale = true;
    if (_serial) physics::World::Get().Queue(*this);
}

std::span<const physics::Convex> Collider::Shapes() {
    if (std::exchange(_shapesStale, false)) {
        GetObject().ReportMoves();
        _shapes.clear();
        AddShapes(_shapes);
        // Without pieces, the bounds shrink to the object's position.
        _bounds = _shapes.empty() ? Bounds{Position(), Position()} : Bounds{};
        for (const physics::Convex& shape : _shapes) _bounds = _bounds.Joined(BoundsOf(shape));
    }
    return _shapes;
}

Bounds Collider::WorldBounds() {
    Shapes();
    return _bounds;
}

bool Collider::Overlaps(const physics::RoundedBox& box) {
    return std::ranges::any_of(Shapes(), [&](const physics::Convex& shape) { return Overlap(box, shape); });
}

void Collider::OnEnable() {
    physics::World::Get().Add(*this);
    Refresh();
}

void Collider::OnDisable() {
    physics::World::Get().Remove(*this);
}

physics::RoundedBox BoxOn(const Object& object, Vec3 size, Vec3 centre) {
    // Half sizes: (9, 5, 9) at scale 1 gives (4.5, 2.5, 4.5). The absolute value keeps them
    // positive under a mirroring scale.
    return {object.ToWorld(centre), object.Rotation(), glm::abs(size * object.WorldScale()) / 2.f};
}

void BoxCollider::AddShapes(std::vector<physics::Convex>& shapes) const {
    shapes.emplace_back(BoxOn(GetObject(), size, centre));
}

physics::RoundedBox CapsuleCollider::Shape(Quat rotation) const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the height less one cap: a height of 5 and a radius of 1 give a core reaching 1.5
    // either way. A capsule shorter than its caps is held at zero and becomes a ball, which is how
    // SphereCollider works with its height of 0.
    return {GetObject().ToWorld(centre), rotation, kUp * std::max(height * scale.y / 2 - worldRadius, 0.f),
            worldRadius};
}

void CapsuleCollider::AddShapes(std::vector<physics::Convex>& shapes) const {
    shapes.emplace_back(Shape(GetObject().Rotation()));
}

void MeshCollider::AddShapes(std::vector<physics::Convex>& shapes) const {
    for (physics::Triangle triangle : triangles) {
        for (Vec3& corner : triangle) corner = GetObject().ToWorld(corner + centre);
        // Tested after scaling, which may itself flatten a triangle; one whose corners lie in a
        // line has no normal and is left out.
        const bool hasArea = Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) != Vec3(0);
        if (hasArea) shapes.emplace_back(triangle);
    }
}

}  // namespace engine
