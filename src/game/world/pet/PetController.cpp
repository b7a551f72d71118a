/*
 * Moves a pet through a small state machine. Update hands each frame to the current state, which
 * asks CanSeePlayer and calls back into ChasingPlayer or PatrolAroundPlayer. Patrolling aims at a
 * moving point on a figure eight, corrects it for distance and height, then eases towards it.
 */
#include "game/world/pet/PetController.h"

#include "engine/core/Random.h"
#include "game/core/Events.h"
#include "game/world/GameController.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kFlyingPetHeight = 6.3f, kWalkingPetHeight = 0.5f;
constexpr float kPetTurnRate = 6;
constexpr float kShortestFacedStep = 0.01f;

}  // namespace

void PetController::Start() {
    // Not the game singleton's player, which is only entered there in a mode's scene.
    if (const auto game = GameController::Instance()) Follow(*game->player);
    // The strategy copies the height here, so `isFlyingPet` must be set before Start, and later
    // changes to either height do nothing.
    if (isFlyingPet) {
        flyHeight = kFlyingPetHeight;
        _movementStrategy = std::make_unique<pet::FlyingPetMovement>(flyHeight);
    } else {
        groundHeight = kWalkingPetHeight;
        _movementStrategy = std::make_unique<pet::GroundPetMovement>(groundHeight);
    }
    _phaseOffset = Rng().Float(0, 2 * kPi);
    // Update uses the current state without a check, so one must be set here.
    SwitchState(IdleState);
    Subscribe<Events::UpdateNewPlayerForGamePlayEvent>([this](const Events::UpdateNewPlayerForGamePlayEvent& event) {
        Follow(event.ThirdPersonController->GetObject());
    });
}

void PetController::Follow(Object& realPlayer) {
    if (!IsPreview) SetPlayerTransform(realPlayer);
}

void PetController::Update() {
    _currentState->UpdateState(*this);
}

void PetController::SwitchState(pet::IPetState& newState) {
    if (_currentState) _currentState->ExitState(*this);
    _currentState = &newState;
    newState.EnterState(*this);
}

bool PetController::CanSeePlayer() const {
    return player && Distance(Position(), player->Position()) < followRange;
}

void PetController::ChasingPlayer() {
    if (player) GetObject().SetPosition(MoveTowards(Position(), player->Position(), moveSpeed * Time::RealDelta()));
}

void PetController::PatrolAroundPlayer() {
    if (!player) return;
    _timeCounter += Time::RealDelta() * figure8Speed;
    const float phase = _timeCounter + _phaseOffset;
    const Vec3 centre = player->Position();
    const Vec3 onEight = centre + eightRadius * Vec3(std::sin(phase), 0, 0.5f * std::sin(2 * phase));
    // The leash bites only when the eight is wider than it: a radius of 2 never reaches 2.5, while
    // a radius of 4 is cut to 2.5 at its ends.
    const Vec3 leashed = MoveTowards(centre, onEight, maxDistanceFromPlayer);

    const Vec3 away = Position() - centre;
    // Zero beyond the minimum distance. At 0.4 from the centre, with a minimum of 1 and a force of
    // 2, the target moves 1.2 outwards.
    const Vec3 push = Normalized(away) * std::max(0.f, minDistanceFromPlayer - Length(away)) * avoidanceForce;

    const Vec3 target = _movementStrategy->AdjustFinalTarget(leashed + push, *player);
    GetObject().SetPosition(Lerp(Position(), target, Time::RealDelta() * patrolSpeed));
    Face(Flat(target - Position()));
}

void PetController::Face(Vec3 step) {
    // So short a step gives no dependable direction, and the pet would twitch.
    if (Length(step) <= kShortestFacedStep) return;
    // Its forward axis points straight up, so the yaw is read from its right.
    const float yaw = YawOf(GetObject().Right()) - 90;
    // The clamp stops a frame longer than a sixth of a second from turning past the target.
    const float turned = LerpAngle(yaw, YawOf(step) + MODEL_Y_OFFSET, Clamp01(kPetTurnRate * Time::RealDelta()));
    GetObject().SetRotation(Euler(MODEL_X_OFFSET, turned, 0));
}

}  // namespace game
