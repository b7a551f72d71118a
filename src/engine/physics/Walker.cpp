/*
 * Moves a capsule through a list of solids by sweeping it and sliding along what it meets. `Move`
 * pushes it out of overlaps, then rises, walks in strides and falls, in that order. Slides go
 * through `Travel`, which probes ahead and adds the place reached to the trail in `_state`;
 * `Stride` copies that state, so that it can take back a try. `_groundHeight` is set while the
 * capsule stands on something, and decides whether it may step up, follow the ground or fall.
 */
#include "engine/physics/Walker.h"

namespace engine::physics {
namespace {

constexpr float kSkin = 0.01f;  ///< How deep a touch may go and still be a graze, as on the seam between two floors.
constexpr float kNoMotion = 1e-5f;
constexpr int kMostSlides = 5;
constexpr int kMostStrides = 128;

/// `motion` without its part into the plane.
Vec3 Along(Vec3 motion, Vec3 normal) {
    return motion - normal * glm::dot(motion, normal);
}

}  // namespace

// Slopes are compared by the y of their normal: a limit of 60 degrees gives a least upness of 0.5.
Walker::Walker(const Settings& settings, std::span<Collider* const> solids)
    : _capsule(settings.capsule),
      _stepOffset(settings.stepOffset),
      _leastUpness(std::cos(Radians(settings.slopeLimit))),
      _groundHeight(settings.groundHeight) {
    for (Collider* collider : solids) {
        for (const Convex& shape : collider->Shapes()) _pieces.push_back({shape, BoundsOf(shape), collider});
    }
}

void Walker::Move(Vec3 displacement) {
    Depenetrate();
    if (displacement.y > 0) {
        // Without this the strides would pull a jump back to the ground.
        _groundHeight.reset();
        SlideVertical(displacement.y);
    }
    // Strides shorter than a tread take stairs one step at a time, whatever the speed.
    const Vec3 level = Flat(displacement);
    // A level way of 1.1 with radius 0.5 is 4.4 half radii, so it takes 5 strides. Standing still
    // takes one too, which looks for the ground.
    const int strides = std::clamp(static_cast<int>(std::ceil(Length(level) * 2 / _capsule.radius)), 1, kMostStrides);
    for (int i = 0; i < strides; ++i) Stride(level / static_cast<float>(strides));
    if (displacement.y < 0 && !_groundHeight) SlideVertical(displacement.y);
}

std::optional<Walker::Obstruction> Walker::Probe(Vec3 motion) const {
    const float length = Length(motion);
    if (length < kNoMotion) return std::nullopt;
    const Vec3 direction = motion / length;
    const Capsule capsule = _capsule.Moved(Offset());
    const Bounds reach = capsule.GetBounds().Swept(motion).Grown(kSkin);

    std::optional<Obstruction> first;
    for (const Piece& piece : _pieces) {
        if (!piece.bounds.Overlaps(reach)) continue;
        const auto contact = Sweep(capsule, direction, length, piece.shape);
        if (!contact || (first && contact->distance > first->distance)) continue;
        // A capsule thinner by the skin must be stopped as well, or the touch is only a graze. It
        // gets a longer way because it meets a slanting surface later.
        if (!Sweep(capsule.Grown(-kSkin), direction, length + capsule.radius, piece.shape)) continue;
        const float upness = contact->normal.y;
        const bool standable =
            upness >= _leastUpness || (upness > kSkin && TopNormal(*contact, piece.shape).y >= _leastUpness);
        // Of two touches at the same distance, one that can be stood on wins, whatever the order
        // of the pieces.
        if (!first || contact->distance < first->distance || standable) first = {{*contact, piece.collider}, standable};
    }
    return first;
}

std::optional<Walker::Obstruction> Walker::Travel(Vec3 motion) {
    const auto hit = Probe(motion);
    _state.trail.push_back(Offset() + (hit ? motion * (hit->distance / Length(motion)) : motion));
    return hit;
}

void Walker::Note(const Hit& hit) {
    if (std::ranges::find(_state.hits, hit.collider, &Hit::collider) == _state.hits.end()) _state.hits.push_back(hit);
}

void Walker::Depenetrate() {
    for (int i = 0; i < kMostSlides; ++i) {
        const Capsule capsule = _capsule.Moved(Offset());
        Hit deepest;
        for (const Piece& piece : _pieces) {
            if (!piece.bounds.Overlaps(capsule.GetBounds())) continue;
            const Contact contact = Nearest(capsule, piece.shape);
            if (contact.distance < deepest.distance) deepest = {contact, piece.collider};
        }
        if (deepest.distance > -kSkin / 2) return;
        const Vec3 push = deepest.normal * -deepest.distance;
        // Scenery always gets its way, but something that moves must not squeeze the character through a wall.
        const auto blocked = deepest.collider->visitsTriggers ? Probe(push) : std::nullopt;
        _state.trail.back() += blocked ? deepest.normal * blocked->distance : push;
    }
}

void Walker::Stride(Vec3 motion) {
    const State start = _state;
    if (SlideLevel(motion) && _groundHeight) {
        const State slid = std::exchange(_state, start);
        const auto progress = [&](const State& state) {
            return glm::dot(state.trail.back() - start.trail.back(), motion);
        };
        // Progress is scaled by the stride's length, so stepping up must win by 1% of a stride:
        // 0.002 for one of 0.2.
        if (!StepUp(motion) || progress(_state) <= progress(slid) + LengthSquared(motion) * kSkin) _state = slid;
    }
    if (_groundHeight) FollowGround(_stepOffset + Length(motion));
}

bool Walker::SlideLevel(Vec3 motion) {
    const Vec3 wish = motion;
    std::optional<Vec3> lastWall;
    float climb = 0;
    for (int i = 0; i < kMostSlides; ++i) {
        const Vec3 attempt = motion + kUp * climb;
        const auto hit = Travel(attempt);
        if (!hit) break;
        Note(*hit);
        motion *= 1 - hit->distance / Length(attempt);
        // A slope costs no level speed.
        if (hit->normal.y >= _leastUpness) {
            // The rise that keeps the motion in the slope: for normal (-0.6, 0.8, 0) and motion
            // (1, 0, 0) it is 0.6 / 0.8 = 0.75.
            climb = -glm::dot(motion, hit->normal) / hit->normal.y;
            continue;
        }
        // Flattened, so that a steep face acts as an upright wall and does not lift the capsule.
        const Vec3 wall = Normalized(Flat(hit->normal));
        motion = Along(motion, wall);
        climb = 0;
        const bool cornered = lastWall && glm::dot(motion, *lastWall) < -kNoMotion;
        if (cornered || wall == Vec3(0) || glm::dot(motion, wish) <= 0) return true;
        lastWall = wall;
    }
    return lastWall.has_value();
}

bool Walker::StepUp(Vec3 motion) {
    const float base = Offset().y;
    Travel(kUp * _stepOffset);
    SlideLevel(motion);
    const auto landing = Travel(kUp * (base - Offset().y - kSkin));
    // Height counts from the ground underfoot: with ground at 0 and an offset of 0.3, a tread at
    // 0.25 will do. Landing on nothing is accepted, as `FollowGround` then looks farther down.
    return !landing || (landing->standable && landing->point.y <= *_groundHeight + _stepOffset + kSkin);
}

void Walker::FollowGround(float depth) {
    _groundHeight.reset();
    const auto ground = Probe(-kUp * depth);
    if (!ground || !ground->standable) return;
    _state.trail.push_back(Offset() - kUp * ground->distance);
    _groundHeight = ground->point.y;
    Note(*ground);
}

void Walker::SlideVertical(float height) {
    Vec3 motion = kUp * height;
    std::optional<Vec3> lastNormal;
    for (int i = 0; i < kMostSlides; ++i) {
        const auto hit = Travel(motion);
        if (!hit) return;
        Note(*hit);
        motion = Along(motion * (1 - hit->distance / Length(motion)), hit->normal);
        // Two steep faces that hold it up are ground too, or it could never jump out from between them.
        const bool wedged = lastNormal && glm::dot(motion, *lastNormal) < -kNoMotion;
        if (height < 0 && (hit->standable || wedged)) {
            _groundHeight = hit->point.y;
            return;
        }
        // A ceiling that is flat enough ends a rise; a steeper one is slid along.
        if (wedged || -hit->normal.y >= _leastUpness) return;
        lastNormal = hit->normal;
    }
}

}  // namespace engine::physics
