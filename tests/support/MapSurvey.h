#pragma once

#include <functional>
#include <vector>

#include "engine/core/Bounds.h"

namespace test {

using namespace engine;

/// Works out where the player can get to in the active scene, from its colliders alone: by walking, dropping, jumping,
/// climbing ladders and bouncing. It asks a little more of the map than the real player does.
class MapSurvey {
public:
    /// Samples the places to stand in `area`.
    explicit MapSurvey(const Bounds& area);

    /// Spreads from the ground at `place`, as far as the player can go.
    void SetOutFrom(Vec3 place);
    /// Spreads from all that lies open to the sky over ground that has been reached.
    void UseJetpack();
    /// Whether some ground within a step of `place` has been reached.
    bool HasReached(Vec3 place) const;
    /// The reached places from which there is no way back to where the survey set out.
    std::vector<Vec3> Traps() const;

private:
    struct Foothold {
        Vec3 place;
        float launchSpeed;         ///< Of a jump, or of the bounce pad that it is on.
        bool enclosed;             ///< Inside a hollow mesh, which nobody walks into.
        std::vector<Vec3> climbs;  ///< The tops of the ladders that begin here.
    };

    std::vector<int> Near(Vec3 place, float radius) const;
    std::vector<int> Underfoot(Vec3 place) const;
    bool IsBrink(int from) const;
    bool CanHop(int from, int to) const;
    /// Those that are `wanted` and one move away.
    std::vector<int> Moves(int from, const std::function<bool(int)>& wanted) const;
    void Spread(std::vector<int> front);

    Bounds _area;
    int _width, _depth;
    std::vector<Foothold> _footholds;
    std::vector<std::vector<int>> _columns;
    std::vector<bool> _reached;
    std::vector<int> _starts;
};

}  // namespace test
