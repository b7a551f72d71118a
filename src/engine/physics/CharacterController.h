#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// What a character ran into, or stood on, during a move.
struct ControllerHit {
    Collider& collider;
    Vec3 normal;
};

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, follows stairs down and is pushed out
/// of what it overlaps. It has no gravity of its own. By default it is 5 units tall with its origin at its feet.
///
/// Setting the object's position is a teleport, which meets nothing on the way. The character and a solid collider
/// hear `OnCollisionEnter` and `OnCollisionExit` as they begin and cease to touch, under the rules of triggers.
class CharacterController : public CapsuleCollider {
public:
    CharacterController();

    float stepOffset = 1.3f;  ///< The highest step, in world units.
    float slopeLimit = 50;
    LayerMask collidesWith = LayerMask::All();  ///< Colliders on its own object and below never stop it.

    /// Moves as far as it can at any speed, meeting every trigger on the way, then sends `OnControllerHit` once for
    /// each collider that it hit. Does nothing while disabled.
    void Move(Vec3 displacement);

    /// What the last move achieved, per second of its frame.
    Vec3 Velocity() const { return _velocity; }
    /// Whether the last move ended on something to stand on, be it only the edge of a step.
    bool IsGrounded() const { return _groundHeight.has_value(); }
    /// Whether `other` is something that stops this character.
    bool IsStoppedBy(const Collider& other) const;

protected:
    void OnDisable() override;

private:
    void AddShapes(std::vector<physics::Convex>& shapes) const override;

    Vec3 _velocity{};
    Vec3 _lastPosition{};
    std::optional<float> _groundHeight;
};

}  // namespace engine
