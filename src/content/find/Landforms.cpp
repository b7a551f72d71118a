#include "content/find/Landforms.h"

#include "engine/core/Random.h"
#include "game/core/Layers.h"

namespace content {
namespace {

constexpr float kCapThickness = 2;
constexpr float kWeathering = 0.9f;  ///< How far each band leans back under the next.
constexpr float kHorizon = 1100;
constexpr float kChamberWall = 1;
constexpr float kBridgeWidth = 7, kPlankPitch = 2.6f, kBridgeSag = 0.05f, kHandRope = 3.2f;
constexpr int kBridgeSpans = 6;

/// The same for the same place, so that a map looks alike in every run.
Random RandomAt(Vec3 place) {
    return Random(static_cast<uint64_t>(std::abs(place.x * 131 + place.z * 17) + 1));
}

Rect FloorOf(const Bounds& bounds) {
    return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
}

}  // namespace

Shape Butte::Prism(Shape look) const {
    const float across = 2 * (radius + flare) / std::cos(kPi / sides);
    look.form = Form::Cylinder;
    look.position = foot + kUp * (height / 2);
    look.size = {across, height, across};
    look.rotation.y += 180.f / sides;
    look.sides = sides;
    look.taper = radius / (radius + flare);
    look.flat = true;
    return look;
}

void AddButte(MapBuilder& map, const Butte& butte, const Strata& strata) {
    // One no higher or no wider than this is a rock that the player walks round or climbs, and that hides them from
    // a camera that looks over it: it is seen through meanwhile, as one thing.
    constexpr float kLowest = 12, kNarrowest = 6;
    const bool low = butte.height <= kLowest || butte.radius <= kNarrowest;
    // Every band, and the cap that juts out over them, hides a player at its foot or on a ledge below it from a
    // camera that has risen over it, and is seen through meanwhile. Like a rock prop, any butte is looked through
    // from beyond by a camera that has no room before it, so that a player backed onto a cliff, or into a corner of
    // a canyon, is seen from behind rather than from over their head.
    const auto solid = [&](const Shape& shape) {
        Object& rock = map.Solid(shape, true);
        rock.tag = game::tags::kSeenThrough;
    };
    const auto build = [&] {
        Random random = RandomAt(butte.foot);
        const float body = butte.height - kCapThickness;
        const int bands = std::max(1, static_cast<int>(std::round(body / strata.thickness)));
        const auto radiusAt = [&](float y) { return butte.radius + butte.flare * (1 - y / body); };
        float from = 0;
        for (int i = 0; i < bands; ++i) {
            const float to = i + 1 == bands ? body : (i + 1 + random.Float(-0.3f, 0.3f)) * body / bands;
            const float top = radiusAt(to) - kWeathering;
            const Butte band{butte.foot + kUp * from, top, to - from, butte.sides, radiusAt(from) - top};
            solid(band.Prism({.color = strata.bands[i % strata.bands.size()]}));
            from = to;
        }
        solid(Butte{butte.foot + kUp * body, butte.radius, kCapThickness, butte.sides}.Prism(
            {.color = strata.top,
             .pattern = Pattern::Checker,
             .patternSize = 7,
             .patternColor = strata.top.Shaded(0.96f)}));
    };
    if (low) {
        map.Together(build);
    } else {
        build();
    }
}

void AddButteLadder(MapBuilder& map, const Butte& butte, float yaw, Color board) {
    const Site face = butte.Face(yaw);
    const float height = butte.height - 0.1f;
    map.Solid(face.Place({.position = {0, height / 2, -0.6f}, .size = {6, height, 1.6f}, .color = board, .bevel = 0}));
    map.Ladder(face.At(0, 0, 0.7f), butte.height, yaw + 180, Color::Hex(0xffc928));
}

void AddCliff(MapBuilder& map, Vec3 from, Vec3 to, const Cliff& cliff) {
    Random random = RandomAt(from);
    const int gaps = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / (cliff.radius * 1.6f))));
    for (int i = 0; i <= gaps; ++i) {
        AddButte(map,
                 {.foot = Lerp(from, to, static_cast<float>(i) / gaps),
                  .radius = cliff.radius * random.Float(0.85f, 1.05f),
                  .height = random.Float(cliff.heights.x, cliff.heights.y),
                  .sides = random.Int(5, 7),
                  .flare = cliff.flare},
                 cliff.strata);
    }
}

void AddValley(MapBuilder& map, const Bounds& room, const Shape& ground, const Cliff& cliff) {
    constexpr float kReach = 8;
    const Rect all{Vec2(-kHorizon), Vec2(kHorizon)};
    MapBuilder::ForGround(map.root.AddChild("Ground"), all, 0).Decor(MapBuilder::GroundPiece(all, 0, ground));
    map.Floor(room, 0);
    map.Enclose(room);

    const Rect line = FloorOf(room.Grown(cliff.radius + cliff.flare - kReach));
    const Vec3 corners[] = {{line.min.x, 0, line.min.y},
                            {line.max.x, 0, line.min.y},
                            {line.max.x, 0, line.max.y},
                            {line.min.x, 0, line.max.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 4];
        AddCliff(map, from, to - Normalized(to - from) * cliff.radius, cliff);
    }
}

std::map<char, std::vector<Vec3>> AddCave(MapBuilder& map, const Cave& cave) {
    const Vec2 corner{cave.corner.x, cave.corner.z};
    const Rect area{corner, corner + Vec2(cave.plan.front().size(), cave.plan.size()) * Cave::kCell};
    map.Decor(MapBuilder::Slab(area, 0.08f, cave.floor, 0.2f));
    // The roof hides a player beside it from a camera that has risen over it.
    map.Solid(MapBuilder::Slab(area, Cave::kHeight - kCapThickness, cave.walls,
                               Cave::kHeight - kCapThickness - Cave::kHeadroom),
              true);
    map.Solid(MapBuilder::Slab(area, Cave::kHeight, cave.roof, kCapThickness), true);
    return AddMaze(map, {cave.plan, cave.corner, Vec2(Cave::kCell), Cave::kHeadroom, cave.walls});
}

void AddChamber(MapBuilder& map, const Bounds& inside, const Shape& walls, const Shape& floor) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            Shape slab = axis == 1 && side < 0 ? floor : walls;
            slab.position = inside.Centre();
            slab.position[axis] += side * (inside.Size()[axis] + kChamberWall) / 2;
            slab.size = inside.Size() + Vec3(2 * kChamberWall);
            slab.size[axis] = kChamberWall;
            slab.bevel = 0;
            map.Solid(slab);
        }
    }
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
    const Vec3 span = to - from;
    return {.position = (from + to) / 2.f,
            .size = {section, Length(span)},
            .color = color,
            .rotation = {Degrees(std::atan2(-span.y, Length(Flat(span)))), YawOf(span), 0},
            .bevel = 0};
}

void AddRopeBridge(MapBuilder& map, Vec3 from, Vec3 to, Color planks, Color rope) {
    const float length = Distance(from, to);
    const auto at = [&](float t) { return Lerp(from, to, t) - kUp * (4 * t * (1 - t) * length * kBridgeSag); };
    const Vec3 side = YawDirection(YawOf(to - from) + 90) * (kBridgeWidth / 2);

    const int count = static_cast<int>(length / kPlankPitch);
    for (int i = 0; i < count; ++i) {
        const Vec3 down = -kUp * 0.25f;
        map.Decor(Beam(at((i + 0.08f) / count) + down, at((i + 0.92f) / count) + down, {kBridgeWidth, 0.5f},
                       planks.Shaded(i % 2 ? 0.88f : 1)));
    }
    for (float span = 0; span < kBridgeSpans; ++span) {
        const Vec3 a = at(span / kBridgeSpans), b = at((span + 1) / kBridgeSpans);
        const Shape deck = Beam(a - kUp * 0.5f, b - kUp * 0.5f, {kBridgeWidth + 1, 1}, planks);
        map.Block(deck.position, deck.size, deck.rotation);
        for (const Vec3 edge : {side, -side}) {
            const Shape hand = Beam(a + edge + kUp * kHandRope, b + edge + kUp * kHandRope, Vec2(0.35f), rope);
            map.Decor(hand);
            map.Boundary(hand.position - kUp * (kHandRope / 2), {0.4f, kHandRope, hand.size.z})
                .SetLocalRotation(Euler(hand.rotation));
            if (span > 0) map.Decor(Beam(a + edge, a + edge + kUp * kHandRope, Vec2(0.25f), rope));
        }
    }
    for (const Vec3 post : {from + side, from - side, to + side, to - side}) {
        map.Decor(Beam(post - kUp * 2.f, post + kUp * (kHandRope + 1.4f), Vec2(1), planks.Shaded(0.7f)));
    }
}

}  // namespace content
