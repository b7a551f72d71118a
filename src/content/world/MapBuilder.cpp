#include "content/world/MapBuilder.h"

#include "engine/core/Random.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Tessellation.h"
#include "engine/physics/Collider.h"
#include "game/world/base/LadderController.h"
#include "game/world/props/NavMeshDataLoader.h"

namespace content {
namespace {

using namespace game;

constexpr float kStepRise = 1.25f;
constexpr float kRungGap = 2;
constexpr float kLadderWidth = 4;
constexpr float kFenceThickness = 8;  ///< Of the walls around a map.
constexpr float kLargestShadow = 8;   ///< Bigger things are landscape, and cast none.
constexpr float kSmallestSolid = 1;   ///< The parts of a prop that are no wider than this are only drawn.
constexpr float kThinnest = 1;        ///< What is no thicker than this two ways is a stick.
constexpr float kStemReach = 1.2f;    ///< What lies further out from a stem's axis is its crown.
constexpr float kCrownShare = 0.7f;   ///< Of the width around the crown, what its leaves fill.

/// Around what spreads out from a stem, in the model's own space; empty for a bare pole.
Bounds CrownOf(const Model& model) {
    Bounds crown;
    for (const Vertex& vertex : model.meshes.Get(Detail::Coarse)->vertices) {
        if (std::hypot(vertex.position.x, vertex.position.z) > kStemReach) crown.Add(vertex.position);
    }
    return crown;
}

/// A model of docs/scenery.md, by its name there, with a shadow. What the camera may pass or look past, a stem or
/// anything solid, is `seenThrough` while it stands between the camera and the player.
ModelPlacement PropPlacement(const std::string& name, Vec3 position, float yaw, float scale, bool seenThrough) {
    const Vec3 size = Model::Load("scenery/" + name).meshes.LooseBounds().Size();
    const float shadow = std::min(size.x, size.z) * 0.42f;
    return {.position = position,
            .rotation = {0, yaw, 0},
            .scale = Vec3(scale),
            .shadowRadius = shadow > 1 && shadow < kLargestShadow ? shadow * scale : 0,
            .seenThrough = seenThrough};
}

void AddSkin(Object& object, Part part) {
    part.shape.bevel = 0;
    const Tessellation surface = Tessellate(part, Detail::Full);
    auto& triangles = object.Add<MeshCollider>().triangles;
    for (const auto& [a, b, c] : surface.triangles) {
        triangles.push_back({surface.points[a].position, surface.points[b].position, surface.points[c].position});
    }
}

void AddSkins(Object& object, const Model& model) {
    for (const Part& part : model.meshes.Parts()) {
        const Vec3 size = part.shape.size * object.LocalScale();
        const int wideSides = (size.x > kSmallestSolid) + (size.y > kSmallestSolid) + (size.z > kSmallestSolid);
        if (wideSides >= 2 && part.shape.form != Form::Disc && !part.shape.glow) AddSkin(object, part);
    }
}

}  // namespace

MapBuilder MapBuilder::ForGround(Object& on, Rect area, float height) {
    MapBuilder ground(on);
    ground.scenery.backdrop = true;
    const Vec3 origin = on.Position();
    const Vec2 shift(origin.x, origin.z);
    RenderSettings::Current().ground =
        Ground{.area = {area.min + shift, area.max + shift}, .height = origin.y + height};
    return ground;
}

Shape MapBuilder::GroundPiece(Rect area, float height, Shape look, float thickness) {
    constexpr float kOverlap = 0.05f;
    return Slab({area.min - kOverlap, area.max + kOverlap}, height, std::move(look), thickness);
}

Shape MapBuilder::Slab(Rect area, float height, Shape look, float thickness) {
    look.position = {area.Centre().x, height - thickness / 2, area.Centre().y};
    look.size = {area.Size().x, thickness, area.Size().y};
    look.bevel = look.bevel.value_or(0);
    return look;
}

bool MapBuilder::IsStick(const Shape& shape) {
    const Vec3 size = shape.size;
    return (size.x > kThinnest) + (size.y > kThinnest) + (size.z > kThinnest) <= 1 && shape.form == Form::Box &&
           shape.taper == 1 && !shape.flat;
}

void MapBuilder::Decor(const Shape& shape) {
    if (_together) {
        _together->push_back(shape);
    } else {
        scenery.Add(shape);
    }
}

Object& MapBuilder::Solid(const Shape& shape, bool seenThrough) {
    if (_together) {
        _together->push_back(shape);
    } else if (seenThrough || IsStick(shape)) {
        scenery.AddSeenThrough(shape);
    } else {
        scenery.Add(shape);
    }
    return Collide(shape);
}

void MapBuilder::Together(const std::function<void()>& build) {
    if (_together) return build();
    std::vector<Shape> shapes;
    _together = &shapes;
    try {
        build();
    } catch (...) {
        _together = nullptr;
        throw;
    }
    _together = nullptr;
    scenery.AddSeenThrough(shapes);
}

Object& MapBuilder::Collide(const Shape& shape) {
    const Vec3 size = shape.size;
    if (IsStick(shape)) {
        // A post or a rail: the camera passes it rather than come down close, and sees the player through it meanwhile.
        Object& stick = Block(shape.position, size, shape.rotation);
        stick.layer = layers::kBoundary;
        return stick;
    }
    if (shape.form == Form::Wedge) {
        // The slope is one face of a tilted box, most of which lies inside the wedge; it rises toward -z.
        Object& wedge = root.AddChild("Wedge", shape.position).SetLocalRotation(Euler(shape.rotation));
        const float thickness = std::min(1.f, size.y / 4);
        wedge.AddChild("Slope")
            .SetLocalRotation(Euler(Degrees(std::atan2(size.y, size.z)), 0, 0))
            .Add<BoxCollider>(Vec3(size.x, thickness, std::hypot(size.y, size.z)), Vec3(0, -thickness / 2, 0));
        // Under it, a stair of blocks fills the wedge, each as high as the slope at its low end, so that nobody walks
        // in under the slope from a side: the slope's thickness closes what lies between the blocks and it.
        const int blocks = std::max(1, static_cast<int>(std::ceil(size.y / thickness)));
        const float length = size.z / static_cast<float>(blocks);
        for (int i = 1; i < blocks; ++i) {
            const float top = size.y * static_cast<float>(blocks - i) / static_cast<float>(blocks);
            wedge.Add<BoxCollider>(Vec3(size.x, top, length),
                                   Vec3(0, (top - size.y) / 2, -size.z / 2 + length * (static_cast<float>(i) - 0.5f)));
        }
        return wedge;
    }
    if (shape.taper != 1 || shape.flat || (shape.form != Form::Box && shape.form != Form::Cylinder)) {
        Object& skin = root.AddChild("Skin");
        AddSkin(skin, {shape});
        return skin;
    }
    if (shape.form == Form::Box) return Block(shape.position, size, shape.rotation);

    // Four planks across the middle make an octagon.
    Object& drum = root.AddChild("Drum", shape.position).SetLocalRotation(Euler(shape.rotation));
    const float across = std::min(size.x, size.z) * std::cos(kPi / 8);
    for (const float yaw : {0.f, 45.f, 90.f, 135.f}) {
        drum.AddChild("Plank")
            .SetLocalRotation(Euler(0, yaw, 0))
            .Add<BoxCollider>(Vec3(across, size.y, across * std::tan(kPi / 8)));
    }
    return drum;
}

void MapBuilder::Prop(const std::string& name, Vec3 position, float yaw, float scale, Vec3 solid) {
    scenery.AddModel("scenery/" + name, PropPlacement(name, position, yaw, scale, solid.y > 0));
    if (solid.y <= 0) return;
    // A camera that no pitch takes far enough out past it looks through it from beyond, as through a building,
    // rather than come down upon the player.
    Block(position + kUp * solid.y * scale / 2.f, solid * scale, {0, yaw, 0}).tag = game::tags::kSeenThrough;
}

void MapBuilder::SolidProp(const std::string& name, Vec3 position, float yaw, float scale) {
    scenery.AddModel("scenery/" + name, PropPlacement(name, position, yaw, scale, true));
    Object& skin = root.AddChild(name, position).SetYaw(yaw).SetLocalScale(scale);
    skin.tag = game::tags::kSeenThrough;  // As a prop's box.
    AddSkins(skin, Model::Load("scenery/" + name));
}

void MapBuilder::Stem(const std::string& name, Vec3 position, float yaw, float scale) {
    // The camera passes the stem, which would hide the player meanwhile.
    scenery.AddModel("scenery/" + name, PropPlacement(name, position, yaw, scale, true));
    Boundary(position + kUp * 5.f * scale, Vec3(1.4f, 10, 1.4f) * scale);
    // A camera behind the crown would show nothing but leaves, so the crown keeps it out; bodies pass through. A
    // camera that it would press upon the player looks through the tree from beyond, as through a building.
    const Bounds crown = CrownOf(Model::Load("scenery/" + name));
    if (crown.IsEmpty()) return;
    const Vec3 size = crown.Size() * Vec3(kCrownShare, 1, kCrownShare);
    Object& block = Block(position + Euler(0, yaw, 0) * crown.Centre() * scale, size * scale, {0, yaw, 0});
    block.name = "Crown";
    block.layer = layers::kCrown;
    block.tag = game::tags::kSeenThrough;
}

void MapBuilder::Animated(const std::string& name, Vec3 position, float yaw, float scale) {
    constexpr float kRange = 900;
    Object& object = root.AddChild(name, position).SetYaw(yaw).SetLocalScale(scale);
    object.Add<ModelRenderer>("scenery/" + name).drawDistance = kRange;
}

void MapBuilder::PropLine(const std::string& name, Vec3 from, Vec3 to, float length, float scale) {
    const int count = std::max(1, static_cast<int>(std::round(Distance(from, to) / (length * scale))));
    const Vec3 stretch{Distance(from, to) / (count * length), scale, scale};
    for (int i = 0; i < count; ++i) {
        scenery.AddModel("scenery/" + name, {.position = Lerp(from, to, (i + 0.5f) / count),
                                             .rotation = {0, YawOf(to - from) + 90, 0},
                                             .scale = stretch});
    }
}

void MapBuilder::Scatter(const std::vector<std::string>& names, Rect area, float height, int count, uint64_t seed,
                         float scale) {
    Random random(seed);
    std::vector<Vec3> taken;
    for (int i = 0; i < count; ++i) {
        // The roomiest of a few tries keeps them from standing in one another.
        Vec3 best{};
        float bestRoom = -1;
        for (int attempt = 0; attempt < 6; ++attempt) {
            const Vec3 place{random.Float(area.min.x, area.max.x), height, random.Float(area.min.y, area.max.y)};
            float room = 1e9f;
            for (const Vec3& other : taken) room = std::min(room, Distance(place, other));
            if (room > bestRoom) std::tie(best, bestRoom) = std::pair(place, room);
        }
        taken.push_back(best);
        const float yaw = random.Float(0, 360);
        Prop(names[i % names.size()], best, yaw, scale * random.Float(0.85f, 1.25f));
    }
}

void MapBuilder::Stairs(Vec3 foot, Vec3 head, float width, Color color) {
    const float rise = head.y - foot.y;
    const float run = Length(Flat(head - foot));
    const float yaw = YawOf(head - foot);
    const int steps = std::max(1, static_cast<int>(std::ceil(rise / kStepRise)));
    for (int i = 0; i < steps; ++i) {
        scenery.AddSeenThrough({.position = Lerp(foot, head, (i + 0.5f) / steps) - kUp * (rise / steps * 0.75f),
                                .size = {width, rise / steps * 2, run / steps},
                                .color = color.Shaded(i % 2 ? 0.88f : 1),
                                .rotation = {0, yaw, 0},
                                .bevel = 0});
    }
    // Feet take them as a ramp, which keeps the camera steady.
    Object& ramp = root.AddChild("Stairs", (foot + head) / 2.f).SetLocalRotation(LookRotation(head - foot));
    ramp.Add<BoxCollider>(Vec3(width, 1, Distance(foot, head)), Vec3(0, -0.5f, 0));
}

Object& MapBuilder::Ladder(Vec3 foot, float height, float yaw, Color color) {
    const Vec3 turn{0, yaw, 0};
    const Vec3 side = Euler(turn) * kRight * (kLadderWidth / 2);
    for (const Vec3 offset : {side, -side}) {
        const Vec3 middle = foot + offset + kUp * (height / 2 + 1);
        Decor({.position = middle, .size = {0.5f, height + 2, 0.6f}, .color = color, .rotation = turn, .bevel = 0});
    }
    for (float y = kRungGap; y <= height; y += kRungGap) {
        const Vec3 size{kLadderWidth, 0.35f, 0.35f};
        Decor({.position = foot + kUp * y, .size = size, .color = color.Shaded(1.2f), .rotation = turn, .bevel = 0});
    }
    Object& ladder = Boundary(foot + kUp * (height / 2), {kLadderWidth, height, 0.8f});
    ladder.name = "Ladder";
    ladder.SetLocalRotation(Euler(turn)).Add<LadderController>();
    return ladder;
}

Object& MapBuilder::Block(Vec3 centre, Vec3 size, Vec3 rotation) {
    Object& block = root.AddChild("Block", centre).SetLocalRotation(Euler(rotation));
    block.Add<BoxCollider>(size);
    return block;
}

Object& MapBuilder::Boundary(Vec3 centre, Vec3 size) {
    Object& wall = Block(centre, size);
    wall.name = "Boundary";
    wall.layer = layers::kBoundary;
    return wall;
}

Object& MapBuilder::Wall(Vec3 centre, Vec3 size) {
    Object& wall = Block(centre, size);
    wall.name = "Wall";
    wall.layer = layers::kWall;
    return wall;
}

Object& MapBuilder::Zone(const char* tag, Vec3 centre, Vec3 size) {
    Object& zone = root.AddChild(tag, centre);
    zone.tag = tag;
    zone.Add<BoxCollider>(size).AsTrigger();
    return zone;
}

void MapBuilder::Floor(const Bounds& room, float height) {
    const Vec3 margin{100, 8, 100};
    Block(Flat(room.Centre()) + kUp * (height - margin.y / 2), Flat(room.Size()) + margin);
}

void MapBuilder::Enclose(const Bounds& room) {
    const Vec3 outer = room.Size() + Vec3(2 * kFenceThickness);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 size = outer, offset{};
        size[axis] = kFenceThickness;
        offset[axis] = (room.Size()[axis] + kFenceThickness) / 2;
        Wall(room.Centre() + offset, size);
        if (axis != 1) Wall(room.Centre() - offset, size);
        if (axis == 1) Zone(tags::kDeadZone, room.Centre() - offset, size * Vec3(4, 1, 4));
    }
}

void AddMeshColliderForChildren(Object& root) {
    for (const auto& renderer : root.GetAllInChildren<ModelRenderer>(Inactive::Include)) {
        const Model* model = renderer->GetModel();
        if (model && !renderer->Get<MeshCollider>()) AddSkins(renderer->GetObject(), *model);
    }
}

void BakeNavigation(const Bounds& room) {
    Object::Create("Navigation").Add<NavMeshDataLoader>().navMeshData =
        nav::Bake({.layers = layers::kSolid, .bounds = room});
}

}  // namespace content
