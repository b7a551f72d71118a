/*
 * Enters a body into the world's dynamics while it is enabled, and records a joint's rest pose at
 * creation.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Dynamics.h"
#include "engine/physics/World.h"

namespace engine {

void RigidBody::OnEnable() {
    physics::World::Get().dynamics->Add(*this);
}

void RigidBody::OnDisable() {
    physics::World::Get().dynamics->Remove(*this);
    // A body that is enabled again starts from rest.
    velocity = angularVelocity = {};
}

void Joint::OnCreate() {
    if (connectedBody) _restRotation = glm::conjugate(connectedBody->GetObject().Rotation()) * GetObject().Rotation();
}

}  // namespace engine
