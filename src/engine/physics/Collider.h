#pragma once

#include <span>

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

struct btDbvtNode;

namespace engine {

namespace physics {
class World;
}

/// A volume that is solid, or a trigger. It follows its object's pose, scale, layer and activity, and costs nothing
/// while it stands still. Sizes and centres are in the object's own space.
///
/// Triggers are met by *visitors*: characters, the colliders on an agent's object, the solid colliders on a rigid
/// body's object, and any solid box, sphere or capsule that has moved. Either side may do the moving, so a wave meets a
/// character who stands still. Only a character's way is swept; the others are tested where they stand at each physics
/// step, which is also when both objects hear enter, stay (from the next step on) and exit.
///
/// Disabling or deactivating either side ends the contact, and both hear the exit at the next step; if it is back on by
/// then, a new enter follows. Destroying either side ends the contact without a message.
class Collider : public Component {
public:
    Vec3 centre{};
    bool isTrigger = false;
    bool visitsTriggers = false;  ///< Set by the engine, as told above.

    /// For builders: `object.Add<BoxCollider>(Vec3(9, 5, 9)).AsTrigger()`.
    Collider& AsTrigger();
    /// Call after changing a field of a collider that has already taken part in a frame or a query.
    void Refresh();

    /// Its pieces in the world, good until it next moves: one, or the triangles of a mesh.
    std::span<const physics::Convex> Shapes();
    Bounds WorldBounds();
    bool Overlaps(const physics::RoundedBox& box);

    /// Rises in the order that colliders are enabled, and is new in each life; zero while it is not live.
    uint32_t Serial() const { return _serial; }

    void OnMoved() override { Refresh(); }

protected:
    explicit Collider(Vec3 localCentre) : centre(localCentre) {}

    virtual void AddShapes(std::vector<physics::Convex>& shapes) const = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::World;

    std::vector<physics::Convex> _shapes;
    Bounds _bounds;
    bool _shapesStale = true;
    uint32_t _serial = 0;
    btDbvtNode* _leaf = nullptr;
    bool _filedAsTrigger = false;
    bool _queued = false;
};

/// A box given in an object's own space, as it stands in the world.
physics::RoundedBox BoxOn(const Object& object, Vec3 size, Vec3 centre);

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 localCentre = {}) : Collider(localCentre), size(boxSize) {}

    Vec3 size;

private:
    void AddShapes(std::vector<physics::Convex>& shapes) const override;
};

/// Stands along the object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Vec3 localCentre = {})
        : Collider(localCentre), radius(capsuleRadius), height(capsuleHeight) {}

    float radius;
    float height;

protected:
    physics::RoundedBox Shape(Quat rotation) const;

private:
    void AddShapes(std::vector<physics::Convex>& shapes) const override;
};

class SphereCollider : public CapsuleCollider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 localCentre = {})
        : CapsuleCollider(sphereRadius, 0, localCentre) {}
};

/// A hollow, two-sided surface of up to a few hundred triangles, for scenery.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::vector<physics::Triangle> localTriangles = {})
        : Collider({}), triangles(std::move(localTriangles)) {}

    std::vector<physics::Triangle> triangles;

private:
    void AddShapes(std::vector<physics::Convex>& shapes) const override;
};

}  // namespace engine
