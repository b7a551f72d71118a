#include "content/world/Bases.h"

#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/world/Slot.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "game/world/base/BaseManager.h"
#include "game/world/base/BaseUnlocks.h"
#include "game/world/base/FloorController.h"
#include "game/world/base/SlotController.h"

namespace content {
namespace {

using namespace game;
using namespace base;

constexpr int kFloors = 3;
constexpr float kHalf = kWidth / 2;
constexpr float kStairwell = 74;  ///< The stairs run along the back wall, from this depth on.
constexpr float kStairEnd = 18;   ///< Their foot is this far left of the middle, their head as far right.
constexpr float kDeckThickness = 1.5f;
constexpr float kLadderX = 21;
constexpr float kMarkerNearRange = 52;  ///< The marker hangs in the gate, and makes way for whoever arrives.
constexpr Color kTrim = Color::Hex(0xfff7e8);
constexpr std::array kBaseColors{Color::Hex(0x2fa8ff), Color::Hex(0xff5d5d), Color::Hex(0xffb627), Color::Hex(0xa96bff),
                                 Color::Hex(0x22cfae)};

/// Where the base of that id stands along the row, in gates from the player's.
float PlaceOf(int id) {
    return static_cast<float>(id % 2 ? (id + 1) / 2 : -id / 2);
}

/// Of the ground floor, in the base's space.
constexpr Rect kGroundFloor{{-kHalf, 0}, {kHalf, kDepth}};

/// Builds the floors and fittings of one base. Its ground floor is drawn with the ground, on `groundFloors`.
class BaseBuilder {
public:
    BaseBuilder(Object& root, Color color, bool players, Scenery& groundFloors)
        : _root(root),
          _base(root.Add<BaseController>()),
          _color(color),
          _players(players),
          _groundFloors(groundFloors) {}

    BaseController& Build() {
        if (_players) _unlock = &_root.Add<BaseUnlockFloor>();
        for (int level = 0; level < kFloors; ++level) AddFloor(level);
        _base._doorPoint = _root.AddChild("DoorPoint", {0, 0, -4});
        AddUpgradeButton();
        return _base;
    }

private:
    void AddFloor(int level) {
        MapBuilder floor(_root.AddChild(fmt::format("Floor{}", level + 1), kUp * (level * kStorey)));
        floor.root.Add<FloorController>();
        if (_unlock) _unlock->_floors[level] = floor.root;

        AddDeck(floor, level);
        AddWalls(floor, level);
        for (const float side : {-1.f, 1.f}) {
            for (int row = 0; row < 4; ++row) AddSlot(floor, {side * 10, 0, 15.f + row * 14}, -side * 90, _color);
        }
        if (level + 1 < kFloors) AddStairs(floor, level + 1);
        if (level == 0) {
            AddGate(floor);
            AddBasement(floor);
            // Drawn with the floor while they are not in the way.
            for (auto& front : _fronts) floor.scenery.Absorb(front->scenery);
        } else {
            floor.Ladder({LadderX(level), -level * kStorey, -0.9f}, level * kStorey, 0, kit::kYellow);
        }
    }

    static float LadderX(int level) { return level == 1 ? kLadderX : -kLadderX; }

    void AddDeck(MapBuilder& floor, int level) const {
        const Shape tiles{.color = Lerp(_color, kWhite, 0.8f),
                          .pattern = Pattern::Checker,
                          .patternSize = 7,
                          .patternColor = Lerp(_color, kWhite, 0.68f)};
        // An upper deck hides a player on the stairs under it from a camera that has risen over it, and is seen
        // through meanwhile.
        const bool upper = level > 0;
        if (!upper) {
            const Shape deck = MapBuilder::Slab(kGroundFloor, 0, tiles, kDeckThickness);
            floor.Block(deck.position, deck.size);
            // Down to the ground and no further, since nothing hides what it is painted over.
            Shape shown = MapBuilder::Slab(kGroundFloor, 0, tiles, kSill);
            shown.position += _root.LocalPosition();
            _groundFloors.Add(shown);
            return;
        }
        floor.Solid(MapBuilder::Slab({{-kHalf, 0}, {kHalf, kStairwell}}, 0, tiles, kDeckThickness), true);
        floor.Solid(MapBuilder::Slab({{-kHalf, kStairwell}, {-kStairEnd, kDepth}}, 0, tiles, kDeckThickness), true);
        floor.Solid(MapBuilder::Slab({{kStairEnd, kStairwell}, {kHalf, kDepth}}, 0, tiles, kDeckThickness), true);
        // The pillars that it stands on, each slimmer than the one that it grows out of.
        const float pillar = 3.6f - 0.4f * level;
        for (const float x : {-kHalf, kHalf}) {
            for (const float z : {0.f, kDepth / 2, kDepth}) {
                floor.Decor({.position = {x, 2.2f - kStorey / 2, z},
                             .size = {pillar, kStorey + 4.4f, pillar},
                             .color = kTrim,
                             .bevel = 0});
            }
        }
    }

    /// A parapet to look at, and an unseen wall up to the next floor. The camera keeps inside the wall where there is
    /// room, unless it is `seenOver`, as the front is from the street and the stairwell's from the deck.
    void AddWall(MapBuilder& floor, Vec2 from, Vec2 to, float height, bool seenOver = false) const {
        const Vec2 middle = (from + to) / 2.f;
        const Vec2 span = glm::abs(to - from);
        const auto course = [&](float bottom, float top, float thickness, Shape look) {
            const Vec2 half = glm::max(span, Vec2(thickness)) / 2.f;
            floor.Decor(MapBuilder::Slab({middle - half, middle + half}, top, look, top - bottom));
        };
        course(-1.6f, height, 1.4f, {.color = _color, .pattern = Pattern::Bricks, .patternSize = 4});
        course(height, height + 0.7f, 2.2f, {.color = kTrim});
        const Vec3 centre{middle.x, kStorey / 2, middle.y},
            size{std::max(span.x, 1.4f), kStorey, std::max(span.y, 1.4f)};
        seenOver ? floor.Boundary(centre, size) : floor.Wall(centre, size);
    }

    void AddWalls(MapBuilder& floor, int level) {
        const float height = level == 0 ? 4.5f : 3;
        const float opening = level == 0 ? 0 : LadderX(level);
        const float gap = level == 0 ? kGateWidth / 2 : 3.5f;
        AddWall(level == 0 ? Front(floor, -1) : floor, {-kHalf, 0}, {opening - gap, 0}, height, true);
        AddWall(level == 0 ? Front(floor, 1) : floor, {opening + gap, 0}, {kHalf, 0}, height, true);
        AddWall(floor, {-kHalf, 0}, {-kHalf, kDepth}, height);
        AddWall(floor, {kHalf, 0}, {kHalf, kDepth}, height);
        AddWall(floor, {-kHalf, kDepth}, {kHalf, kDepth}, height);
        // The camera often stands over the stairs, behind whoever backs towards them, and the low wall before them
        // would hide their legs.
        floor.Together([&] { AddWall(floor, {-kStairEnd, kStairwell}, {kStairEnd, kStairwell}, 2, true); });
        if (level + 1 < kFloors) return;
        for (const float x : {-kHalf, kHalf}) floor.Prop("flag", {x, 4, 0}, 90, 1.1f);
    }

    /// One side of the ground floor's front, its low wall and its gate post. The camera passes through them, and they
    /// are seen through while they stand in the way.
    MapBuilder& Front(MapBuilder& floor, float side) {
        std::optional<MapBuilder>& front = _fronts.at(side > 0);
        if (!front) {
            front.emplace(floor.root.AddChild(side > 0 ? "FrontRight" : "FrontLeft"));
            front->scenery.seenThroughInSight = true;
        }
        return *front;
    }

    /// A runner in the base's colour, between two flower boxes.
    void AddDoorstep(MapBuilder& floor) const {
        const Shape runner{.color = _color,
                           .pattern = Pattern::Checker,
                           .patternSize = 3,
                           .patternColor = Lerp(_color, kWhite, 0.35f)};
        floor.Decor(
            MapBuilder::Slab({{-kGateWidth / 2 + 1, -15}, {kGateWidth / 2 - 1, 0}}, 0.15f - kSill, runner, 0.3f));
        for (const float x : {-16.f, 16.f}) {
            floor.Decor(
                {.position = {x, 0.3f, -2.4f}, .size = {4, 1.6f, 3}, .color = Color::Hex(0xc9803f), .bevel = 0});
            floor.scenery.AddModel("scenery/flowers", {.position = {x, 1, -2.4f}, .scale = {1, 1.2f, 0.7f}});
        }
    }

    void AddGate(MapBuilder& floor) {
        constexpr float kPost = kGateWidth / 2 + 1.3f;
        constexpr Vec3 kPostSize{2.8f, 17, 2.8f};
        for (const float side : {-1.f, 1.f}) {
            const float x = side * kPost;
            floor.Prop("flag", {x, 20.5f, -0.4f}, 0, 0.6f);
            MapBuilder& post = Front(floor, side);
            post.Decor({.position = {x, 8, 0}, .size = kPostSize, .color = kTrim});
            post.Decor({.position = {x, 1, 0}, .size = {4, 3, 4}, .color = _color.Shaded(0.8f)});
            floor.Boundary({x, 8, 0}, kPostSize);
        }
        floor.Solid({.position = {0, 18.4f, -0.1f}, .size = {kGateWidth + 10, 5, 3.6f}, .color = _color.Shaded(0.8f)});
        _base.YourBaseText = kit::Sign(floor.root, "YourBaseText", {0, 18.4f, -2.1f}, "Home Sweet Home", kClear,
                                       {.size = {700, 140}, .width = 27, .range = 320, .faceCamera = false});
        _base.YourBaseIcon = kit::Sign(floor.root, "YourBaseIcon", {0, 12.6f, -7}, "YOUR BASE", kit::kGreen,
                                       {.size = {460, 140}, .width = 19, .range = 600});
        _base.YourBaseIcon->GetObject().GetInParents<ui::Canvas>()->nearRange = kMarkerNearRange;
        AddDoorstep(floor);
        if (_players) floor.Zone(tags::kGateBase, {0, 6, 5}, {kGateWidth, 12, 6});
    }

    /// A barred door with a padlock, across the way to one of the two back corners.
    static Object& AddDoor(Object& parent, const char* name, float side, Color color) {
        constexpr float kDoorWidth = kHalf - kStairEnd;
        MapBuilder door(parent.AddChild(name, {side * (kStairEnd + kDoorWidth / 2), 0, kStairwell}));
        // Solid, so that the camera stays on the player's side of a locked door rather than show nothing but its
        // back; seen through while it stands between them.
        door.Solid({.position = {0, 5, 0},
                    .size = {kDoorWidth, 10, 0.8f},
                    .color = color,
                    .pattern = Pattern::StripesX,
                    .patternSize = 1.1f},
                   true);
        door.scenery.AddModel("props/padlock", {.position = {0, 3, -0.9f}, .rotation = {0, 180, 0}});
        door.Boundary({0, kStorey / 2, 0}, {kDoorWidth, kStorey, 1});
        return door.root;
    }

    /// The trigger before a door, with the button that is offered in it.
    static Object& AddOffer(Object& parent, const char* name, float side, UnlockOffer& offer) {
        Object& area = parent.AddChild(name, {side * (kHalf - 6), 0, kStairwell - 5});
        area.Add<BoxCollider>(Vec3(13, 6, 9), Vec3(0, 3, 0)).AsTrigger();
        offer.UICanvasButton = kit::PinnedCanvas(area, "UICanvasButton", {0, 5, 4});
        offer.unlockButton =
            kit::Button(*offer.UICanvasButton, "unlockButton", kit::Fill(), {"Unlock", "floor", kit::kYellow});
        return area;
    }

    void AddStairs(MapBuilder& floor, int idStair) {
        constexpr float kMiddle = (kStairwell + kDepth) / 2;
        floor.Stairs({-kStairEnd, 0, kMiddle}, {kStairEnd, kStorey, kMiddle}, kDepth - kStairwell - 1, kit::kYellow);
        floor.Decor({.form = Form::Wedge,
                     .position = {0, kStorey / 2 - 1, kDepth - 1},
                     .size = {1, kStorey, 2 * kStairEnd},
                     .color = _color,
                     .rotation = {0, -90, 0},
                     .pattern = Pattern::Bricks,
                     .patternSize = 4});
        if (idStair == 1) {
            // The room beside the head of the first stairs lies open to the space under them, where the camera would
            // come down upon whoever walked in; a wall under their head shuts it. Higher up, that space is the stairs
            // below.
            floor.Solid({.position = {kStairEnd - 0.5f, (kStorey - 1) / 2, kMiddle},
                         .size = {1, kStorey - 1, kDepth - kStairwell},
                         .color = _color,
                         .pattern = Pattern::Bricks,
                         .patternSize = 4},
                        true);
        }
        if (!_players) return;

        Object& door = AddDoor(floor.root, "StairDoor", -1, Color::Hex(0xff7a45));
        kit::Sign(door, "label", {0, 12, -0.6f}, fmt::format("Floor {}", idStair + 1), kit::kOrange,
                  {.size = {400, 140}, .width = 10, .faceCamera = false});
        door.SetActive(false);
        (idStair == 1 ? _unlock->doorFloor2 : _unlock->doorFloor3) = door;

        auto& stair = floor.root.Add<StairCheckUnlock>();
        stair.idStair = idStair;
        AddOffer(floor.root, fmt::format("Stair{}", idStair).c_str(), -1, stair)
            .Add<StairColliderPlayer>()
            .stairCheckUnlock = stair;
        _base._stairs.emplace_back(stair);
    }

    void AddBasement(MapBuilder& floor) {
        Object& door = AddDoor(floor.root, "BasementDoor", 1, Color::Hex(0x8a6a55));
        floor.Decor(MapBuilder::Slab({{kStairEnd + 2, kStairwell + 3}, {kHalf - 2, kDepth - 3}}, 0.1f,
                                     {.color = kit::kInk}, 0.2f));
        if (!_players) return;
        kit::Sign(door, "label", {0, 12, -0.6f}, "Basement", kit::kGrey,
                  {.size = {400, 140}, .width = 10, .faceCamera = false});
        _root.Add<BaseUnlockBasement>().doorBasement = door;
        auto& offer = floor.root.Add<UnlockBasement>();
        AddOffer(floor.root, "Basement", 1, offer).Add<DoorColliderPlayer>()._unlockBasement = offer;
    }

    /// Floors are bought at the stairs, so this stays switched off.
    void AddUpgradeButton() {
        ui::Canvas& canvas =
            kit::WorldCanvas(_root, "UpgradeBase", {0, 7, kStairwell - 2}, {.size = {460, 140}, .width = 12});
        canvas.GetObject().Add<UpgradeBaseController>().unlockButton =
            kit::Button(canvas, "unlockButton", kit::Fill(), {"Upgrade Base", "upgrade"});
        _base.upgradeButton = canvas.GetObject();
        _base.ActiveUpgradeButton();
    }

    Object& _root;
    BaseController& _base;
    Color _color;
    bool _players;
    Scenery& _groundFloors;
    BaseUnlockFloor* _unlock = nullptr;
    std::array<std::optional<MapBuilder>, 2> _fronts;  ///< Left and right.
};

}  // namespace

std::vector<Rect> base::GroundFloors(Vec3 playerGate, int rivals) {
    std::vector<Rect> floors;
    for (int id = 0; id <= rivals; ++id) {
        const Vec2 origin = Vec2(playerGate.x, playerGate.z) + Vec2(PlaceOf(id) * kSpacing, 0);
        floors.push_back({origin + kGroundFloor.min, origin + kGroundFloor.max});
    }
    return floors;
}

std::vector<Ref<BaseController>> AddBases(StealModeManager& manager, Vec3 playerGate, int rivals) {
    Object& row = Object::Create("Bases", playerGate);
    row.Add<BaseManager>();
    // The rivals' bases never change, so they are drawn as one; their fronts are still seen through one by one.
    auto& rivalBases = row.Add<Scenery>();
    rivalBases.chunkWidth = 2 * kSpacing * static_cast<float>(rivals + 1);
    auto& groundFloors = row.AddChild("GroundFloors").Add<Scenery>();
    groundFloors.onGround = true;
    groundFloors.chunkWidth = rivalBases.chunkWidth;
    std::vector<Ref<BaseController>> bases;
    for (int id = 0; id <= rivals; ++id) {
        Object& root = row.AddChild(fmt::format("Base{}", id), kRight * (PlaceOf(id) * kSpacing));
        bases.emplace_back(BaseBuilder(root, kBaseColors.at(id), id == 0, groundFloors).Build());
        if (id > 0) {
            for (const auto& piece : root.GetAllInChildren<Scenery>()) rivalBases.Absorb(*piece);
        }
        auto& listed = id == 0 ? manager.playerSlotBase : manager.botSlotBase;
        std::ranges::copy(root.GetAllInChildren<SlotController>(Inactive::Include), std::back_inserter(listed));
    }
    return bases;
}

}  // namespace content
