#pragma once

#include <array>

#include "game/world/npc/Opponent.h"

namespace game {

/// A find map's enemy. It wanders between waypoints, chases a player who comes near and slaps one within reach.
class BotCtrl : public Opponent {
public:
    using Waypoints = std::vector<Ref<Object>>;

    Waypoints waypoints;                      ///< Without any it stays where it stands.
    std::array<float, 2> moveSpeed{9, 14};    ///< Least and greatest.
    std::array<float, 2> waitDuration{1, 3};  ///< Seconds at a waypoint, least and greatest.
    float attackCooldown = 0.2f;              ///< Seconds between strikes; 3 once it has started.
    float attackRange = 4;                    ///< Not read: a strike reaches a fixed 2 units.
    size_t currentWaypointIndex = 0;          ///< The waypoint that it is heading for, or last headed for.

    void Initializing(Waypoints wayPoints) { waypoints = std::move(wayPoints); }
    /// Stops, and wanders on after a second.
    void OnMovement();
    /// Hops forward, and wanders on from the nearest point of the navigation mesh.
    void OnJump();
    void StopAgent();
    void ClearMissingPoint();
    /// Where it is heading, or else facing.
    Vec3 GetDirect() const;
    /// Null for an empty list.
    Ref<Object> GetNearestTransform(const Waypoints& points) const;
    /// The highest first.
    static Waypoints GetTopNHighestWaypoints(Waypoints list, size_t n);
    /// On the level of `center`.
    static Vec3 GetRandomAround(Vec3 center, float radius);
    /// A bot has nothing to do when play begins; a kind of bot that has can say so here.
    virtual void OnStartedGame() {}

protected:
    void Start() override;
    void Update() override;

private:
    void Wander();
    Routine MoveAlongPath();
    void Chase(ThirdPersonController& player);
    void LandBlow();
    void Halt();
    void Resume();

    float _attackTimer = 0;  ///< Seconds since the last strike.
    Handle _wandering;
};

}  // namespace game
