#pragma once

#include "game/world/Fwd.h"
#include "game/world/pet/PetMovement.h"
#include "game/world/pet/PetStates.h"

namespace game {

/// Makes a pet follow the player, or the figure in the shop's preview. It moves in real time, so popups do not stop it.
class PetController : public Component {
public:
    /// Added to the pet's facing. The template makes up for the pitch by laying its model on its back.
    static constexpr float MODEL_X_OFFSET = -90, MODEL_Y_OFFSET = 0;

    bool isFlyingPet = false;
    bool IsPreview = false;  ///< It keeps the `player` it is given, in place of the real one.
    /// Above the player while patrolling. The one in use is set when the pet starts.
    float flyHeight = 2.5f, groundHeight = 0;
    Ref<Object> player;
    float followRange = 10;  ///< Nearer than this it patrols, farther it chases.
    float moveSpeed = 3;     ///< Of the chase, in units a second.
    float patrolSpeed = 2;   ///< The share of the way to its target that it covers in a second.
    float patrolRadius = 2;  ///< Not read: the figure eight's size is `eightRadius`.
    float eightRadius = 2;   ///< Half the width of the figure eight.
    float figure8Speed = 1;  ///< Radians a second.
    float minDistanceFromPlayer = 1, maxDistanceFromPlayer = 2.5f;
    float avoidanceForce = 2;

    pet::IdleState IdleState;
    pet::ChasingState ChasingState;
    pet::PatrolState PatrolState;

    void SwitchState(pet::IPetState& newState);
    void SetPlayerTransform(Object& body) { player = body; }
    bool CanSeePlayer() const;
    // One frame of each kind of movement. Without a player the pet stays where it is.
    void ChasingPlayer();
    void PatrolAroundPlayer();

protected:
    void Start() override;
    void Update() override;

private:
    void Follow(Object& realPlayer);
    void Face(Vec3 step);

    pet::IPetState* _currentState = nullptr;
    std::unique_ptr<pet::IPetMovement> _movementStrategy;
    float _timeCounter = 0;
    float _phaseOffset = 0;
};

}  // namespace game
