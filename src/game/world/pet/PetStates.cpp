/*
 * Chooses between chasing and patrolling by the pet's follow range.
 */
#include "game/world/pet/PetStates.h"

#include "game/world/pet/PetController.h"

namespace game::pet {

void IdleState::UpdateState(PetController& pet) {
    if (pet.CanSeePlayer()) {
        pet.SwitchState(pet.PatrolState);
    } else {
        pet.SwitchState(pet.ChasingState);
    }
}

void ChasingState::UpdateState(PetController& pet) {
    if (pet.CanSeePlayer()) pet.SwitchState(pet.PatrolState);
    // Still runs in the frame of a switch: the new state gets its first update in the next one.
    pet.ChasingPlayer();
}

void PatrolState::UpdateState(PetController& pet) {
    if (!pet.CanSeePlayer()) pet.SwitchState(pet.ChasingState);
    pet.PatrolAroundPlayer();
}

}  // namespace game::pet
