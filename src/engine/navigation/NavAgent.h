#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Place.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the navigation mesh, feet on the ground, turning it to face the way and giving other agents
/// room. It steps onto the nearest point of the mesh when enabled, or as soon as there is a mesh, and again whenever
/// something else moves the object. Disabling it drops its path and its velocity and frees the object.
class NavAgent : public Component {
public:
    float speed = 15;
    float acceleration = 60;   ///< Units/s², also the rate at which it coasts to a halt. It stops dead on arrival.
    float angularSpeed = 540;  ///< Degrees per second; zero leaves the rotation alone.
    float stoppingDistance = 0;
    float radius = 1;        ///< The room that other agents give it.
    bool isStopped = false;  ///< Coasts to a halt but keeps the path.
    bool skids = false;      ///< When its way turns back, it coasts to a halt first instead of turning on the spot.
    Vec3 velocity{};         ///< Level, and exactly zero at rest.

    /// Finds the path at once, and is cheap enough to call every frame. False while disabled or without a path.
    bool SetDestination(Vec3 destination);
    /// Forgets the destination; the agent coasts.
    void ResetPath();
    /// Jumps to the walkable point nearest to `position`, at rest and without a path. False when there is none.
    bool Warp(Vec3 position);

    /// Its own position when it has none.
    Vec3 Destination() const { return _destination.value_or(Position()); }
    /// False again once it stands on the path's very end.
    bool HasPath() const { return !_corners.empty(); }
    /// It has a destination, but no mesh under it yet.
    bool PathPending() const { return _destination && !HasFooting(); }
    /// Along the path, on the level; zero without one.
    float RemainingDistance() const;
    /// It stands still, as near to its destination as it will get.
    bool HasArrived() const;
    bool IsOnNavMesh() { return Settle(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Catches up with a changed mesh and with moves made by others. False when off the mesh.
    bool Settle();
    void Plan();
    void PassCorner();
    void Advance();
    void FollowPath(float deltaTime);
    bool IsSkidding() const;
    void Coast(float deltaTime);
    void GiveWay(float limit);
    void SlideBy(Vec3 motion);
    void MoveTo(const nav::Place& place);
    bool HasFooting() const { return _place.polygon != 0; }

    std::optional<Vec3> _destination;
    Vec3 _plannedFor{};
    std::vector<nav::Place> _corners;  ///< Those still ahead, the next one last.
    nav::PathStatus _status = nav::PathStatus::Complete;
    nav::Place _place;  ///< Where it last put the object.
    int _meshVersion = -1;
    bool _arrived = false;  ///< At the path's end, in the last frame.
    Handle _stepping;
};

}  // namespace engine
