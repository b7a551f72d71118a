/*
 * Steers a bot by two behaviours that share one navigation agent. Each frame Update measures the
 * distance to the player: within 10 units it chases, beyond that it keeps a single wandering
 * routine alive. OnMovement and OnJump interrupt both through StopAgent, and Resume later lifts
 * the stop and begins a new routine. While the agent is disabled Update does nothing, which is how
 * the delay at the start and the hop hold the bot back.
 */
#include "game/modes/find/BotCtrl.h"

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/GameSingleton.h"
#include "game/world/Nearest.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kBotWakeSeconds = 0.5f;
constexpr float kBotSight = 10;
constexpr float kBotReach = 2;
constexpr float kBotAttackCooldown = 3;
constexpr float kBotSwingSeconds = 1;
constexpr float kWaypointRadius = 1;
constexpr float kBotRestSpeedSquared = 0.1f;
constexpr float kHopLength = 5, kHopHeight = 1, kHopSeconds = 1, kHopSnap = 2;

}  // namespace

void BotCtrl::Start() {
    if (!waypoints.empty()) GetObject().SetPosition(Rng().Pick(waypoints)->Position());
    attackCooldown = kBotAttackCooldown;
    // The timer starts full, so the first strike needs no wait.
    _attackTimer = attackCooldown;
    if (!agent) return;
    agent->SetEnabled(false);
    const auto wake = [this] {
        agent->SetEnabled(true);
        Wander();
    };
    After(kBotWakeSeconds, wake, Clock::Real);
}

void BotCtrl::Update() {
    const Ref<ThirdPersonController> player = GameSingleton::Instance()->thirdPersonController;
    // A time step of 0 means that game time stands still, and the bot then makes no decisions.
    if (!player || !agent || !agent->IsEnabled() || Time::Delta() == 0) return;
    _attackTimer += Time::Delta();
    if (Distance(Position(), player->Position()) <= kBotSight) {
        Chase(*player);
    } else {
        Wander();
    }
}

void BotCtrl::Chase(ThirdPersonController& player) {
    // Left running, the routine would go on setting waypoints as destinations and pull the bot
    // away from the player.
    _wandering.Stop();
    agent->SetDestination(player.Position());
    // Blows come faster than a stun ends, so a cornered player who was hit while down would never get up.
    if (_attackTimer >= attackCooldown && !player.IsStunned() && Distance(Position(), player.Position()) <= kBotReach) {
        // The cooldown counts from the start of the swing and not from the blow, which lands after
        // the wind-up.
        _attackTimer = 0;
        log::Info("💥 Bot Attack!");
        PlayAttack();
        After(
            kWindUp, [this] { LandBlow(); }, Clock::Real);
    } else if (_attackTimer >= kBotSwingSeconds) {
        // Reached once a second has passed since the strike, so the swing is not cut off by
        // another animation. The squared limit of 0.1 is a speed of about 0.32.
        LengthSquared(agent->velocity) > kBotRestSpeedSquared ? PlayWalk() : PlayIdle();
    }
}

void BotCtrl::LandBlow() {
    PlayHitEffect();
    const Ref<ThirdPersonController> player = GameSingleton::Instance()->thirdPersonController;
    // The distance is measured afresh, so a player who got beyond 2 units during the wind-up is
    // not hit.
    if (player && Distance(Position(), player->Position()) <= kBotReach) {
        player->ApplyKnockback(Normalized(player->Position() - Position()), kHitForce);
    }
}

void BotCtrl::Wander() {
    // Called every frame out of sight of the player, so it must leave a running routine alone.
    if (!_wandering.IsRunning()) _wandering = StartRoutine(MoveAlongPath());
}

Routine BotCtrl::MoveAlongPath() {
    while (!waypoints.empty()) {
        // The wait covers the time after a hop or a start, when the agent may not yet be on the
        // mesh and could take no destination.
        co_await Until([this] { return agent->IsEnabled() && agent->IsOnNavMesh(); });
        currentWaypointIndex = Rng().Index(waypoints.size());
        const Vec3 target = waypoints[currentWaypointIndex]->Position();
        agent->speed = Rng().Float(moveSpeed[0], moveSpeed[1]);
        agent->SetDestination(target);
        PlayWalk();
        // The path also ends short of a waypoint that cannot be reached, and with a knockback.
        while (agent->HasPath() && Length(Flat(target - Position())) >= kWaypointRadius) co_await NextFrame();

        Halt();
        co_await Seconds(Rng().Float(waitDuration[0], waitDuration[1]));
    }
    Halt();
}

void BotCtrl::Halt() {
    // Dropping the path also ends the walking loop in MoveAlongPath, which runs only while there
    // is one.
    agent->ResetPath();
    agent->velocity = {};
    PlayIdle();
}

void BotCtrl::StopAgent() {
    _wandering.Stop();
    if (agent->IsEnabled()) agent->isStopped = true;
    Halt();
}

void BotCtrl::Resume() {
    agent->isStopped = false;
    _wandering.Replace(StartRoutine(MoveAlongPath()));
}

void BotCtrl::OnMovement() {
    StopAgent();
    After(
        1, [this] { Resume(); }, Clock::Real);
}

void BotCtrl::OnJump() {
    // Must come before StopAgent: that clears the velocity from which GetDirect takes the heading,
    // and the hop would then follow the facing instead.
    const Vec3 landing = Position() + GetDirect() * kHopLength;
    StopAgent();
    // The agent is off during the hop, so it does not compete with the tween for the position.
    // StopAgent comes first because it sets isStopped only on an enabled agent.
    agent->SetEnabled(false);
    tween::Jump(GetObject(), landing, kHopHeight, kHopSeconds).Eased(Ease::Linear).Then([this] {
        const std::optional<Vec3> footing = nav::SamplePosition(Position(), kHopSnap);
        // Without footing within 2 units the agent stays off, and the bot remains where it landed.
        if (!footing) return log::Error("{} has jumped off the navigation mesh", GetObject().name);
        GetObject().SetPosition(*footing);
        // Enabled before Resume, which clears isStopped and starts the walk on this agent.
        agent->SetEnabled(true);
        Resume();
    });
}

void BotCtrl::ClearMissingPoint() {
    std::erase_if(waypoints, [](const Ref<Object>& point) { return !point; });
    log::Info("L: {}", waypoints.size());
}

Vec3 BotCtrl::GetDirect() const {
    const bool moving = agent && LengthSquared(agent->velocity) > kBotRestSpeedSquared;
    // The limit keeps a velocity near zero from being normalized, which would give no usable
    // direction.
    return moving ? Normalized(agent->velocity) : GetObject().Forward();
}

Ref<Object> BotCtrl::GetNearestTransform(const Waypoints& points) const {
    return Nearest(points, Position(), [](const Object&) { return true; });
}

BotCtrl::Waypoints BotCtrl::GetTopNHighestWaypoints(Waypoints list, size_t n) {
    // Points of equal height keep their order. Heights 3, 7 and 5 with an n of 2 give 7 and 5.
    std::ranges::stable_sort(list, std::greater(), [](const Ref<Object>& point) { return point->Position().y; });
    // An n beyond the length returns the whole list and adds no null entries.
    list.resize(std::min(n, list.size()));
    return list;
}

Vec3 BotCtrl::GetRandomAround(Vec3 center, float radius) {
    const Vec3 direction = YawDirection(Rng().Float(0, 360));
    return center + direction * Rng().Float(0, radius);
}

}  // namespace game
