/*
 * Lays out buildings, ladders, signboards, platforms and mazes as shapes and colliders on a
 * MapBuilder. A building is made wall by wall: each wall has a site that faces outward, and its
 * windows, awnings and door frame are given in that site's terms and carried over by Site::Place.
 * AddBuilding gathers the house in a builder of its own, lets the caller dress it, tags its
 * colliders, and only then hands its scenery to the map.
 */
#include "content/world/Buildings.h"

#include "content/kit/Screens.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

constexpr float kWallThickness = 1.2f;
constexpr float kRimHeight = 1;
constexpr float kEaves = 1.5f;
constexpr float kHipTaper = 0.3f;
constexpr float kHipSlope = 0.7f;
constexpr float kStorey = 11;
constexpr float kWindowGap = 10;
constexpr float kSignWidth = 16;
constexpr Color kGlass = Color::Hex(0x6cc8fa);
constexpr Color kFloorboards = Color::Hex(0xe9b877);

/// One of a building's four walls, seen from outside: its site is at the middle of its foot.
struct Facade {
    Site site;
    float width;
};

// Moves half the building's depth out to the front or back, and half its width out to a flank. At
// 32 by 26 the front is 13 out and 32 wide, and a flank is 16 out and 26 wide. Flanks are
// recognised by exactly 90 or -90, so 270 would be measured as a front.
Facade FacadeOf(const Site& site, const Building& building, float side) {
    const bool flank = std::abs(side) == 90;
    const float out = (flank ? building.size.x : building.size.z) / 2;
    return {site.Moved(YawDirection(side) * out, side), flank ? building.size.z : building.size.x};
}

float SignHeight(const Building& building) {
    return (building.doors == Building::Doors::Shut ? 9 : building.doorway.y) + 3;
}

Shape Plain(Vec3 position, Vec3 size, Color color) {
    return {.position = position, .size = size, .color = color, .bevel = 0};
}

Shape Masonry(const Building& building, Vec3 position, Vec3 size) {
    Shape shape = Plain(position, size, building.wall);
    shape.pattern = building.pattern;
    shape.patternSize = 4;
    shape.patternColor = building.wall.Shaded(0.92f);
    return shape;
}

/// Flat squares, since a town has hundreds of them.
void AddWindow(MapBuilder& map, const Site& middle) {
    const auto square = [&](Vec3 position, float side, Color color) {
        // A disc with four sides is a square on its corner, hence the turn of 45 degrees, and its
        // size is the diagonal: the side times the root of two.
        map.Decor(middle.Place({.form = Form::Disc,
                                .position = position,
                                .size = {side * std::sqrt(2.f), side * std::sqrt(2.f), 0},
                                .color = color,
                                .rotation = {0, 0, 45},
                                .sides = 4,
                                .glow = true}));
    };
    square({0, 0, 0.12f}, 5.2f, kWhite);
    for (const float x : {-1.1f, 1.1f}) {
        square({x, 1.1f, 0.24f}, 1.8f, kGlass);
        square({x, -1.1f, 0.24f}, 1.8f, kGlass.Shaded(0.92f));
    }
}

void AddWindows(MapBuilder& map, const Facade& facade, const Building& building, bool hasDoor) {
    // A width of 32 gives 3.6, cut to 3 columns, at about -10.7, 0 and 10.7. A facade narrower
    // than 6 gets none, and the loop that divides by the count is then not entered.
    const int columns = static_cast<int>(facade.width / kWindowGap + 0.4f);
    for (float y = 6; y + 4 < building.size.y; y += kStorey) {
        for (int i = 0; i < columns; ++i) {
            const float x = facade.width * ((i + 0.5f) / columns - 0.5f);
            if (hasDoor && y < building.doorway.y && std::abs(x) < building.doorway.x / 2 + 3) continue;
            const bool nearSign = std::abs(y - SignHeight(building)) < 4 && std::abs(x) < kSignWidth / 2 + 2;
            if (hasDoor && !building.sign.empty() && nearSign) continue;
            AddWindow(map, facade.site.Moved({x, y, 0}));
            if (building.doors != Building::Doors::Shut)
                AddWindow(map, facade.site.Moved({x, y, -kWallThickness}, 180));
            // Only the lowest row gets awnings: its windows are at 6, and the next row's, at 17,
            // are past kStorey.
            if (!hasDoor || !building.awnings || y > kStorey) continue;
            for (int stripe = -2; stripe <= 2; ++stripe) {
                // A wedge is high on its -z side, so the tall edge meets the wall. Stripe -1 is
                // white like 1, since its remainder is -1, not zero.
                map.Decor(facade.site.Place({.form = Form::Wedge,
                                             .position = {x + stripe * 1.6f, y + 4, 1.6f},
                                             .size = {1.6f, 2.2f, 3.2f},
                                             .color = stripe % 2 ? kWhite : building.trim}));
            }
        }
    }
}

// Pieces reach inward from the facade, so the outer face keeps the building's size. An open wall
// has one piece above the doorway and one on either side: 11 wide at 10.5 for a wall of 32 and a
// door of 10. The doorway must be narrower and lower than the wall, or a piece has no size left.
void AddWall(MapBuilder& map, const Facade& facade, const Building& building, bool open) {
    const auto piece = [&](float x, float width, float from, float to) {
        map.Solid(facade.site.Place(
            Masonry(building, {x, (from + to) / 2, -kWallThickness / 2}, {width, to - from, kWallThickness})));
    };
    if (!open) return piece(0, facade.width, 0, building.size.y);

    const Vec2 door = building.doorway;
    piece(0, door.x, door.y, building.size.y);
    const float frameDepth = kWallThickness + 0.6f;
    map.Decor(facade.site.Place(Plain({0, door.y + 0.3f, -kWallThickness / 2}, {door.x + 2, 1, frameDepth}, kWhite)));
    for (const float side : {-1.f, 1.f}) {
        piece(side * (facade.width + door.x) / 4, (facade.width - door.x) / 2, 0, building.size.y);
        map.Decor(facade.site.Place(Plain({side * (door.x / 2 + 0.4f), door.y / 2 - 0.1f, -kWallThickness / 2},
                                          {1.2f, door.y - 0.2f, frameDepth}, kWhite)));
    }
}

void AddRoof(MapBuilder& map, const Site& site, const Building& building) {
    const Vec3 size = building.size;
    if (building.roof == Building::Roof::Hipped) {
        map.Solid(site.Place({.position = {0, (size.y + building.Top()) / 2, 0},
                              .size = {size.x + 2 * kEaves, building.Top() - size.y, size.z + 2 * kEaves},
                              .color = building.trim,
                              .pattern = Pattern::Bricks,
                              .patternSize = 3,
                              .bevel = 0,
                              .taper = kHipTaper}));
        return;
    }
    Shape deck = Plain({0, size.y - 0.4f, 0}, {size.x - 1, 0.8f, size.z - 1}, Lerp(building.trim, kWhite, 0.6f));
    deck.pattern = Pattern::Tiles;
    deck.patternSize = 4;
    map.Solid(site.Place(deck));
    for (const float side : {0.f, 90.f, 180.f, -90.f}) {
        const Facade facade = FacadeOf(site, building, side);
        // The rim is centred on the top of the wall, so one unit stands above the deck and one
        // hangs below. It also covers the seam between deck and wall.
        map.Solid(
            facade.site.Place(Plain({0, size.y, -0.6f}, {facade.width + 0.6f, 2 * kRimHeight, 1.8f}, building.trim)));
    }
}

}  // namespace

Shape Site::Place(Shape shape) const {
    shape.position = At(shape.position.x, shape.position.y, shape.position.z);
    shape.rotation.y += yaw;
    return shape;
}

float Building::Top() const {
    if (roof == Roof::Terrace) return size.y;
    // The inset of the flat top on the shorter side, times the slope. For the default size that is
    // 14.5 * 0.7 * 0.7, about 7.1 above the walls. The longer side has more inset for the same
    // rise, so it slopes more gently.
    return size.y + (std::min(size.x, size.z) / 2 + kEaves) * (1 - kHipTaper) * kHipSlope;
}

void AddBuilding(MapBuilder& map, const Site& site, const Building& building,
                 const std::function<void(MapBuilder& house)>& dress) {
    // A scenery of its own while it is built, so that it is seen through on its own once the map's takes it over.
    MapBuilder house(map.root.AddChild("Building"));
    house.scenery.seenThroughInSight = true;
    house.scenery.inSightByParts = true;
    using Doors = Building::Doors;
    const Vec3 size = building.size;
    const Facade front = FacadeOf(site, building, 0);
    if (building.doors == Doors::Shut) {
        // It stops short of the terrace's deck, with which it would flicker.
        house.Solid(site.Place(Masonry(building, {0, size.y / 2 - 0.05f, 0}, size - kUp * 0.1f)));
        house.Decor(front.site.Place(Plain({0, 4, 0}, {6, 8, 0.5f}, kWhite)));
        house.Decor(front.site.Place(Plain({0, 3.6f, 0}, {4.6f, 7.2f, 0.9f}, building.trim)));
    } else {
        Shape floor = Plain({0, 0, 0}, {size.x - 1, 0.2f, size.z - 1}, kFloorboards);
        floor.pattern = Pattern::Planks;
        floor.patternSize = 5;
        // The floor goes to `map`, not `house`, so it stays in view when the house is seen
        // through, and its collider is not tagged below.
        map.Solid(site.Place(floor));
    }
    for (const float side : {0.f, 90.f, 180.f, -90.f}) {
        const Facade facade = FacadeOf(site, building, side);
        const bool hasDoor = side == 0 || (side == 180 && building.doors == Doors::FrontAndBack);
        if (building.doors != Doors::Shut) AddWall(house, facade, building, hasDoor);
        if (building.windows) AddWindows(house, facade, building, hasDoor);
    }
    AddRoof(house, site, building);
    if (!building.sign.empty()) {
        AddSignboard(house, front.site.Moved({0, SignHeight(building), 0.4f}), building.sign, kSignWidth,
                     building.trim);
    }
    // Runs before the tagging and the handover, so that what it adds counts as part of the house.
    // The tag replaces whatever tag an object with a collider had, so a Zone laid on `house` here
    // would lose its own.
    if (dress) dress(house);
    for (const auto& piece : house.root.GetAllInChildren<Collider>()) piece->GetObject().tag = game::tags::kSeenThrough;
    map.scenery.Absorb(house.scenery);
}

void AddRoofLadder(MapBuilder& map, const Site& site, const Building& building, float side, float along) {
    const Site wall = FacadeOf(site, building, side).site;
    // Ends level with the top of the rim, and stands 0.8 out from the wall to clear the rim, which
    // juts out 0.3.
    map.Ladder(wall.At(along, 0, 0.8f), building.size.y + kRimHeight, wall.yaw + 180, Color::Hex(0xffc928));
}

void AddSignboard(MapBuilder& map, const Site& site, const std::string& text, float width, Color color) {
    map.Decor(site.Place(Plain({}, {width, width / 4, 0.8f}, color)));
    ui::Text& label = kit::Sign(map.root, "signboard", site.At(0, 0, 0.6f), text, kClear,
                                {.size = {520, 130},
                                 .width = width * 0.94f,
                                 .range = width * 12,
                                 .faceCamera = false,
                                 .onSeenThrough = map.LaysSeenThrough()});
    label.size = 96;
    label.GetObject().Parent()->SetYaw(site.yaw + 180);
}

void AddPlatform(MapBuilder& map, Vec3 top, Vec2 size, Color color, std::optional<float> footHeight) {
    constexpr float kThickness = 1.6f, kPostWidth = 2.4f;
    map.Solid({.position = top - kUp * (kThickness / 2), .size = {size.x, kThickness, size.y}, .color = color});
    // Tests whether a height was given, so 0 still gets a post. With the top at 10 and the foot at
    // 0, the post is 8.4 high; the foot must lie below the slab.
    if (!footHeight) return;
    const float height = top.y - kThickness - *footHeight;
    map.Solid(Plain({top.x, *footHeight + height / 2, top.z}, {kPostWidth, height, kPostWidth}, color.Shaded(0.8f)));
}

std::map<char, std::vector<Vec3>> AddMaze(MapBuilder& map, const Maze& maze) {
    // Where a row or column starts, by whole-number division: 0, 4, 18, 22 with the default
    // widths, as walls of 4 and paths of 14 take turns.
    const auto edge = [&](size_t index) { return (index + 1) / 2 * maze.widths.x + index / 2 * maze.widths.y; };
    const auto area = [&](size_t row, size_t from, size_t to) {
        const Vec2 corner{maze.corner.x, maze.corner.z};
        return Rect{corner + Vec2(edge(from), edge(row)), corner + Vec2(edge(to), edge(row + 1))};
    };
    std::map<char, std::vector<Vec3>> marks;
    for (size_t row = 0; row < maze.plan.size(); ++row) {
        const std::string_view line = maze.plan[row];
        for (size_t from = 0, to = 0; from < line.size(); from = to) {
            // Neighbouring wall cells in a row become one slab, while other cells are taken singly
            // so that each mark has its own place. A run up to the end of the line finds nothing
            // further and is cut to the line's length.
            to = line[from] == '#' ? std::min(line.find_first_not_of('#', from), line.size()) : from + 1;
            const Rect cells = area(row, from, to);
            if (line[from] == '#') {
                // On its own, so that the rest of the maze still hides what lies behind it.
                const Shape wall = MapBuilder::Slab(cells, maze.corner.y + maze.height, maze.look, maze.height);
                map.scenery.AddSeenThrough(wall);
                map.Block(wall.position, wall.size).tag = game::tags::kSeenThrough;
            } else if (line[from] != ' ') {
                // The second axis of a Rect is z here. With the default corner and widths, a mark
                // in row 1, column 1 lies at (11, 0, 11).
                marks[line[from]].emplace_back(cells.Centre().x, maze.corner.y, cells.Centre().y);
            }
        }
    }
    return marks;
}

}  // namespace content
