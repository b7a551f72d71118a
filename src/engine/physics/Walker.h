#pragma once

#include "engine/physics/Physics.h"

namespace engine::physics {

/// Works out one move of a character's capsule among the solids near it. It changes nothing in the scene.
class Walker {
public:
    struct Settings {
        Capsule capsule;
        float stepOffset = 0;
        float slopeLimit = 0;
        std::optional<float> groundHeight;  ///< Of the point it stands on.
    };

    Walker(const Settings& settings, std::span<Collider* const> solids);

    void Move(Vec3 displacement);

    /// The way it went, as offsets from the start; the last is where it ended.
    const std::vector<Vec3>& Trail() const { return _state.trail; }
    /// One for each collider that it hit.
    const std::vector<Hit>& Hits() const { return _state.hits; }
    std::optional<float> GroundHeight() const { return _groundHeight; }

private:
    struct Piece {
        Convex shape;
        Bounds bounds;
        Collider* collider;
    };
    struct Obstruction : Hit {
        bool standable;  ///< A walkable face, or the edge of one.
    };
    /// What an attempt at a step may have to take back.
    struct State {
        std::vector<Vec3> trail{Vec3(0)};
        std::vector<Hit> hits;
    };

    Vec3 Offset() const { return _state.trail.back(); }
    std::optional<Obstruction> Probe(Vec3 motion) const;
    /// Moves until something is in the way, and returns that.
    std::optional<Obstruction> Travel(Vec3 motion);
    void Note(const Hit& hit);

    void Depenetrate();
    void Stride(Vec3 motion);
    /// True when a wall took some of the motion.
    bool SlideLevel(Vec3 motion);
    bool StepUp(Vec3 motion);
    void FollowGround(float depth);
    void SlideVertical(float height);

    Capsule _capsule;
    float _stepOffset;
    float _leastUpness;  ///< Of a walkable face's normal.
    std::optional<float> _groundHeight;
    std::vector<Piece> _pieces;
    State _state;
};

}  // namespace engine::physics
