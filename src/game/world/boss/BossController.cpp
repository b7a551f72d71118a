/*
 * Ties the boss's state objects to its animation, effects, sounds and attack. `OnCreate` gathers
 * the components and enters the first state; from then on `Update` hands control to the current
 * state, and `SwitchState` replaces it.
 */
#include "game/world/boss/BossController.h"

#include "engine/async/Tween.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/Events.h"
#include "game/world/GameController.h"
#include "game/world/npc/Opponent.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kBossHitForce = 400;
constexpr float kLieDownSeconds = 0.2f;

}  // namespace

void BossVFX::OffVfx() {
    _sleepPS->SetActive(false);
    _warning->SetActive(false);
}

void BossVFX::ActiveVfxSleep() {
    // Clears both effects first, so the snores and the warning do not show together.
    OffVfx();
    _sleepPS->SetActive(true);
    _sleepPS->Play();
}

void BossVFX::ActiveVfxWarning() {
    OffVfx();
    _warning->SetActive(true);
}

void BossController::OnCreate() {
    agent = Require<NavAgent>();
    _animator = Require<Animator>();
    _sleepHash = Animator::StringToHash("Sleep");
    _walkHash = Animator::StringToHash("Walk");
    _attackHash = Animator::StringToHash("Attack");
    _bossVFX = Require<BossVFX>();
    _bossVFX->OffVfx();
    // `Update` uses the current state without a null check, so one is entered here, after the
    // lookups a state may need.
    SwitchState(prepareIdleState);
    BindPlayer(*this);
    Subscribe<Events::PlayerKidNapBrainRot>([this](const Events::PlayerKidNapBrainRot& e) { KipNap = e.KidNap; });
}

void BossController::SwitchState(boss::IBossState& newState) {
    if (_currentState) _currentState->ExitState(*this);
    // Set before `EnterState`, so a switch made from within it exits the right state.
    _currentState = &newState;
    newState.EnterState(*this);
}

bool BossController::IsPlayerInPlayArea() const {
    return player && player->InPlayArea();
}

void BossController::BossAttack() {
    GameController& game = *GameController::Instance();
    if (game.TimeCountUseProtectPopup() <= 0) return game.ActivePopupProtect();
    if (StrikePlayer(kBossHitForce)) PlaySoundAttack();
}

void BossController::PlaySleep() {
    // A refused fade also skips the snores and the turn, which otherwise lasts as long as the
    // fade.
    if (!FadeInto(*_animator, _sleepHash, kLieDownSeconds)) return;
    _bossVFX->ActiveVfxSleep();
    tween::LocalRotate(GetObject(), Euler(0, sleepYaw, 0), kLieDownSeconds);
}

void BossController::PlayWalk() {
    if (FadeInto(*_animator, _walkHash, 0.15f)) _bossVFX->ActiveVfxWarning();
}

void BossController::PlayAttack() {
    FadeInto(*_animator, _attackHash, 0.1f);
}

}  // namespace game
