#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets an object fall and tumble, in the shape of the first solid box, sphere or capsule on the object itself; without
/// one that is enabled it stays where it is. Fields may change at any time, and setting the object's pose, or an
/// ancestor's, carries the body along. Characters do not push bodies.
class RigidBody : public Component {
public:
    float mass = 1;
    float linearDamping = 0;  ///< The rate at which speed decays, per second.
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  ///< Moved by its object alone; its velocities are dropped.
    bool freezeRotation = false;
    LayerMask collidesWith = LayerMask::All();  ///< Two bodies collide when each has the other's layer.

    Vec3 velocity{};
    Vec3 angularVelocity{};  ///< Degrees per second about the world's axes.

    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hangs its object's body from another by a ball joint at this object's origin, as a limb hangs from a trunk. It holds
/// while both bodies are loose, and the two do not collide. Limits count from the pose the two had at creation.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 axis{0, 1, 0};     ///< Along the limb, in the object's space.
    float swingLimit = 60;  ///< How far the axis may lean.
    float twistLimit = 25;  ///< How far the limb may turn about it.

    /// The object's rotation relative to the connected body's when the joint was created.
    Quat RestRotation() const { return _restRotation; }

protected:
    void OnCreate() override;

private:
    Quat _restRotation{1, 0, 0, 0};
};

}  // namespace engine
