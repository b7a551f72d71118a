#pragma once

#include <map>

#include "engine/physics/Physics.h"

namespace engine {
class RigidBody;
}

namespace engine::physics {

/// Moves the rigid bodies. Bullet is shown only the loose bodies and the scenery within their reach, so the rest of a
/// map costs it nothing.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Step(World& world);

private:
    struct Solver;
    struct Solid;
    struct Body;
    using PieceKey = std::pair<uint32_t, size_t>;  ///< A collider's serial, and the index of one of its shapes.

    void Prepare(Body& body);
    void Connect(Body& body);
    void Release(Body& body);
    void GatherScenery(World& world);
    void WakeAround(const Convex& shape);
    void WriteBack();

    std::unique_ptr<Solver> _solver;
    std::map<PieceKey, std::unique_ptr<Solid>> _scenery;
    std::vector<std::unique_ptr<Body>> _bodies;
    std::vector<Body*> _loose;  ///< This step's, ancestors first.
};

}  // namespace engine::physics
