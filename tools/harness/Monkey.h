#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Random.h"
#include "game/core/GameMode.h"
#include "harness/Harness.h"

namespace harness {

/// Plays at random: taps, sticks, drags, back presses, pauses, trips to the map's triggers and ads that fail. It
/// follows wherever that leads, and finds its way back to its own scene. The same seed gives the same run.
class Monkey {
public:
    /// Without a mode its scene is the home scene.
    Monkey(Harness& game, uint64_t seed, std::optional<game::GameMode> mode);

    /// Plays until it has spent that long in its own scene. Throws a `Failure` at a fault, a player outside the map, or
    /// a game that stands still with nothing open.
    void Play(float seconds);
    /// A hash of the course that the game has taken.
    uint64_t Digest() const { return _digest; }

private:
    void Act();
    void TapAWidget();
    void PokeTheScreen();
    void PushTheStick();
    void VisitATrigger();
    void SpoilAnAd();
    void FindTheWayBack();
    void CheckTheGame();
    bool IsInOwnScene() const;
    Vec2 RandomPixel();

    Harness& _game;
    Random _random;
    std::optional<game::GameMode> _mode;
    int _faults;
    uint64_t _digest = 0;
    Ref<Object> _player;  ///< The one whose map `_map` is.
    Bounds _map;
};

}  // namespace harness
