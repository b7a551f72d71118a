#pragma once

#include "engine/core/Bounds.h"
#include "engine/graphics/Scenery.h"
#include "game/core/Layers.h"

namespace content {

using namespace engine;

/// A look: the colours and pattern of a shape that has no place yet.
inline Shape Patterned(Color color, Pattern pattern, float size, std::optional<Color> second = {}) {
    return {.color = color, .pattern = pattern, .patternSize = size, .patternColor = second};
}

/// One of five steps from 0 to 1, which sets the things of a horizon apart. Multiply their index by 2 or 3 for it.
inline float Wobble(int step) {
    return static_cast<float>(step % 5) / 4;
}

/// Builds scenery and its colliders together, in the space of one object. All that one builder draws is merged, so a
/// map needs few of them. Characters take steps of up to 1.2, slopes of up to 45 degrees and openings of 6 x 6.
class MapBuilder {
public:
    explicit MapBuilder(Object& on) : root(on), scenery(on.Add<Scenery>()) {}
    /// For the scene's ground on an unturned object: level ground over `area` at `height`, in the object's space, on
    /// which all else stands, and which is painted in place of the sky (`Scenery::backdrop`, `RenderSettings::ground`).
    /// Lay it with `GroundPiece`s that cover all of `area`.
    static MapBuilder ForGround(Object& on, Rect area, float height);

    Object& root;
    Scenery& scenery;

    /// Only drawn.
    void Decor(const Shape& shape);
    /// Drawn, and solid in its own form. A box no thicker than a post two ways stops bodies but not the
    /// camera, and is seen through while it crosses the player; so is any other shape that is `seenThrough`, such as
    /// the bank under a flight of steps, which hides a player who walks along its side from a camera over the steps.
    Object& Solid(const Shape& shape, bool seenThrough = false);
    /// Lays what `build` lays with `Decor` and `Solid` as one thing, seen through together while the line of sight of
    /// a following camera crosses any of it: a wagon whose wheels would otherwise stand whole before the player's
    /// legs, or a present whose ribbons would hang in the hole of its box. What is solid stays as solid.
    void Together(const std::function<void()>& build);
    /// Whether what it lays now is seen through while it is in the way: inside `Together`, or on scenery that is
    /// `seenThroughInSight`.
    bool LaysSeenThrough() const { return _together || scenery.seenThroughInSight; }
    /// A flat slab with its top at `height`, over the (x, z) rectangle `area`, in the colours and pattern of `look`.
    static Shape Slab(Rect area, float height, Shape look, float thickness = 2);
    /// A slab of the scene's ground, a hair larger than `area`, so that no sample between it and the next is left
    /// unpainted. Only its top is drawn.
    static Shape GroundPiece(Rect area, float height, Shape look, float thickness = 2);

    /// A model of docs/scenery.md, by its name there, with a shadow. With a `solid` size (before `scale`) a box of that
    /// size stands on its origin, and the prop is seen through while it stands in the way.
    void Prop(const std::string& name, Vec3 position, float yaw = 0, float scale = 1, Vec3 solid = {});
    /// A prop that is solid just as it is drawn, but for its smallest parts: a house, a car, a rock, a boat. It is
    /// seen through while it stands in the way.
    void SolidProp(const std::string& name, Vec3 position, float yaw = 0, float scale = 1);
    /// A tree, a lamp or a flag: only the stem is solid, and the camera stays out of the crown. It is seen through
    /// while it stands in the way.
    void Stem(const std::string& name, Vec3 position, float yaw = 0, float scale = 1);
    /// A prop whose parts move, seen from afar. It has no collider.
    void Animated(const std::string& name, Vec3 position, float yaw, float scale);
    /// Copies of a prop that is `length` long, end to end from one point to another.
    void PropLine(const std::string& name, Vec3 from, Vec3 to, float length, float scale = 1);
    /// `count` props drawn from `names` all over `area`, of varied size and turn; the same for the same `seed`.
    void Scatter(const std::vector<std::string>& names, Rect area, float height, int count, uint64_t seed,
                 float scale = 1);

    /// A flight of steps from the middle of its foot to the middle of its head, open underneath. Each step is seen
    /// through while it hides the player, as a camera that has risen over the steps looks down past their side.
    void Stairs(Vec3 foot, Vec3 head, float width, Color color);
    /// A ladder against a wall. The climber faces along `yaw`, and steps off `height` above `foot`.
    Object& Ladder(Vec3 foot, float height, float yaw, Color color);

    /// An unseen box that can be stood on and that the camera keeps out of.
    Object& Block(Vec3 centre, Vec3 size, Vec3 rotation = {});
    /// An unseen box that stops bodies but not the camera.
    Object& Boundary(Vec3 centre, Vec3 size);
    /// An unseen box that stops bodies, and keeps the camera on its side unless the player stands close to it.
    Object& Wall(Vec3 centre, Vec3 size);
    /// A trigger box, named after its tag.
    Object& Zone(const char* tag, Vec3 centre, Vec3 size);
    /// Unseen ground with its top at `height`, under all of `room` and some way beyond.
    void Floor(const Bounds& room, float height);
    /// Unseen walls and a lid around `room`, and a dead zone under it.
    void Enclose(const Bounds& room);

private:
    /// A box no thicker than a post two ways.
    static bool IsStick(const Shape& shape);
    /// What makes a `Solid` solid, in its own form.
    Object& Collide(const Shape& shape);

    std::vector<Shape>* _together = nullptr;  ///< What `Together` gathers.
};

/// Makes every model at or under `root`, active or not, as solid as a `SolidProp`, unless it has a mesh collider
/// already.
void AddMeshColliderForChildren(Object& root);

/// Bakes the navigation mesh of all that has been built so far within `room`, and adds its loader to the scene.
void BakeNavigation(const Bounds& room);

}  // namespace content
