#include "engine/graphics/Scenery.h"

#include <stdexcept>

#include "engine/graphics/CoveredFloors.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Tessellation.h"

namespace engine {
namespace {

/// The first parts share a chunk wherever they are, which keeps small scenery to a few draw calls.
constexpr size_t kPartsBeforeChunks = 200;
constexpr float kCoarseFrom = 85;  ///< Distances from the camera.
constexpr float kDistantFrom = 220;
/// These sizes are in half picture heights.
constexpr float kSmallestPart = 0.011f;
constexpr float kSmallestOccluder = 0.025f;
constexpr float kNarrowestOccluder = 1.5f;
/// How far under a following camera's focus the body around it reaches, and how far to either side of the line of
/// sight it is sure to be hidden by what stands there. Nearer than the camera keeps to a wall.
constexpr float kBodyUnderSight = 4;
constexpr float kBodyBesideSight = 0.5f;

/// A box that lies wholly inside an opaque part.
struct Occluder {
    Mat4 box;
    Bounds bounds;
    float width;  ///< Of its largest face, the short way.
    uint32_t group = 0;
    Bounds whole;  ///< Of what its part belongs to.
};

std::optional<Occluder> OccluderIn(const Part& part) {
    const Shape& shape = part.shape;
    if (shape.form != Form::Box || shape.color.a < 1) return {};
    const float waist = std::min(shape.taper, 1.f);
    const Vec3 half = (glm::abs(shape.size) / 2.f - BevelOf(shape) * 2 / 3) * Vec3(waist, 1, waist);
    const Mat4 box = MatrixOf(part) * Compose({}, kNoRotation, half);
    std::array sides{2 * Length(box[0]), 2 * Length(box[1]), 2 * Length(box[2])};
    std::ranges::sort(sides);
    if (sides[0] <= 0 || sides[1] < kNarrowestOccluder) return {};
    return Occluder{box, BoundsOf(part), sides[1]};
}

}  // namespace

struct Scenery::Chunk {
    Vec2 cell{};
    bool sprawling = false;  ///< Holds the shapes that are wider than a chunk, which would spoil the others' bounds.
    PartMeshes meshes{PartMeshes::Use::Scenery};
    std::vector<Bounds> partBounds;
    /// Of the model that each part came with, or of the part itself.
    std::vector<Bounds> wholeBounds;
    std::vector<uint32_t> partGroups;
    std::vector<Occluder> occluders;
};

Scenery::Scenery() = default;
Scenery::~Scenery() = default;

void Scenery::AddPart(const Part& part, Vec3 anchor, uint32_t group, std::optional<Bounds> whole) {
    const bool sprawling = Length(Flat(BoundsOf(part).Size())) > chunkWidth;
    const bool early = _partCount++ < kPartsBeforeChunks;
    const Vec2 cell = sprawling || early ? Vec2(0) : glm::round(Vec2(anchor.x, anchor.z) / chunkWidth);
    const auto found = std::ranges::find_if(
        _chunks, [&](const Chunk& chunk) { return chunk.cell == cell && chunk.sprawling == sprawling; });
    const PartMeshes::Use use = backdrop ? PartMeshes::Use::Ground : PartMeshes::Use::Scenery;
    Chunk& chunk = found != _chunks.end()
                       ? *found
                       : _chunks.emplace_back(Chunk{.cell = cell, .sprawling = sprawling, .meshes = PartMeshes{use}});
    chunk.meshes.Add(part);
    if (!backdrop) chunk.meshes.SetCovers(_covers);
    if (const auto cover = CoverOf(part)) AddCover(*cover);
    chunk.partBounds.push_back(BoundsOf(part));
    chunk.wholeBounds.push_back(whole.value_or(BoundsOf(part)));
    chunk.partGroups.push_back(group);
    _groups.at(group).bounds = _groups[group].bounds.Joined(BoundsOf(part));
    if (auto occluder = OccluderIn(part)) {
        occluder->group = group;
        occluder->whole = chunk.wholeBounds.back();
        chunk.occluders.push_back(*occluder);
    }
}

Scenery& Scenery::Add(const Shape& shape) {
    AddPart({shape}, shape.position, 0);
    return *this;
}

uint32_t Scenery::AddSeenThroughGroup() {
    _groups.emplace_back().byParts = true;
    return static_cast<uint32_t>(_groups.size() - 1);
}

Scenery& Scenery::AddSeenThrough(const Shape& shape) {
    return AddSeenThrough(std::span(&shape, 1));
}

Scenery& Scenery::AddSeenThrough(std::span<const Shape> shapes) {
    if (shapes.empty()) return *this;
    const uint32_t group = AddSeenThroughGroup();
    Bounds whole;
    for (const Shape& shape : shapes) whole = whole.Joined(BoundsOf(Part{shape}));
    for (const Shape& shape : shapes) AddPart({shape}, shapes.front().position, group, whole);
    return *this;
}

Scenery& Scenery::AddModel(const std::string& key, const ModelPlacement& placement) {
    const Mat4 matrix = Compose(placement.position, Euler(placement.rotation), placement.scale);
    const Model& model = Model::Load(key);
    const uint32_t group = placement.seenThrough ? AddSeenThroughGroup() : 0;
    std::vector<Part> placed;
    Bounds whole;
    for (const Part& part : model.meshes.Parts()) {
        placed.push_back({part.shape, matrix * part.placement});
        placed.back().shape.color = part.shape.color * placement.tint;
        whole = whole.Joined(BoundsOf(placed.back()));
    }
    for (const Part& part : placed) AddPart(part, placement.position, group, whole);
    return placement.shadowRadius > 0 ? AddShadow(placement.position, placement.shadowRadius) : *this;
}

void Scenery::AddCover(const Bounds& cover) {
    _covers->push_back(cover);
}

void Scenery::Absorb(Scenery& other) {
    // The ground's meshes keep only upward faces and are painted before the sky: neither can take the other's parts.
    if (backdrop || other.backdrop)
        throw std::logic_error(GetObject().Path() + " and " + other.GetObject().Path() +
                               " cannot be joined, since one of them is the scene's ground");
    const Mat4 matrix = glm::inverse(GetObject().WorldMatrix()) * other.GetObject().WorldMatrix();
    // Where each of the other's groups goes: what it does not see through joins this one's own parts.
    std::vector<uint32_t> groups;
    for (size_t group = 0; group < other._groups.size(); ++group) {
        const bool apart = group > 0 || other.seenThroughInSight;
        groups.push_back(apart ? static_cast<uint32_t>(_groups.size()) : 0);
        if (apart) _groups.emplace_back().byParts = group > 0 ? other._groups[group].byParts : other.inSightByParts;
    }
    for (const Chunk& chunk : std::exchange(other._chunks, {})) {
        const std::vector<Part>& parts = chunk.meshes.Parts();
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part moved{parts[i].shape, matrix * parts[i].placement};
            AddPart(moved, BoundsOf(moved).Centre(), groups[chunk.partGroups[i]],
                    chunk.wholeBounds[i].Transformed(matrix));
        }
    }
    other._groups.resize(1);
    other._groups[0].bounds = {};
    for (const auto& [position, radius] : std::exchange(other._shadows, {})) {
        AddShadow(matrix * Vec4(position, 1), radius * Length(matrix[0]));
    }
}

Scenery& Scenery::AddShadow(Vec3 position, float radius) {
    _shadows.emplace_back(position, radius);
    return *this;
}

bool Scenery::IsInView(const DrawList& list, const Bounds& bounds) const {
    return bounds.DistanceTo(list.view.eye) <= drawDistance && list.Sees(bounds);
}

bool Scenery::IsInSight(const DrawList& list, const Mat4& world, uint32_t group) const {
    const Vec3 eye = list.view.eye, focus = list.view.focus;
    const Bounds bounds = _groups[group].bounds.Transformed(world);
    if (bounds.IsEmpty() || bounds.DistanceTo(eye) >= Distance(eye, focus)) return false;
    if (!(group == 0 ? inSightByParts : _groups[group].byParts)) return list.CrossesSight(bounds);

    // What stands under the line of sight, or just beside it, may hide the body around what the camera looks at.
    const auto pierces = [](const Bounds& box, Vec3 from, Vec3 to) {
        const float length = Distance(from, to);
        const Vec3 aside{kBodyBesideSight, 0, kBodyBesideSight};
        const Bounds grown{box.min - aside, box.max + aside + kUp * kBodyUnderSight};
        return length > 0 && grown.IsPiercedBy({from, (to - from) / length}, length);
    };
    if (!pierces(bounds, eye, focus)) return false;
    return std::ranges::any_of(_chunks, [&](const Chunk& chunk) {
        const std::vector<Part>& parts = chunk.meshes.Parts();
        for (size_t i = 0; i < parts.size(); ++i) {
            if (chunk.partGroups[i] != group) continue;
            // In the part's own terms, where it is a box.
            const Mat4 toPart = glm::inverse(world * MatrixOf(parts[i]));
            if (pierces(OwnBoundsOf(parts[i]), toPart * Vec4(eye, 1), toPart * Vec4(focus, 1))) return true;
        }
        return false;
    });
}

std::vector<float> Scenery::SightOpenings(const DrawList& list, const Mat4& world) {
    std::vector<float> openings(_groups.size(), 0.f);
    if (!list.view.Follows()) return openings;
    for (uint32_t group = seenThroughInSight ? 0 : 1; group < _groups.size(); ++group) {
        openings[group] = _groups[group].fade.Opening(IsInSight(list, world, group));
    }
    return openings;
}

void Scenery::Occlude(DrawList& list) {
    const Mat4 world = GetObject().WorldMatrix();
    if (material.tint.a < 1) return;
    const std::vector<float> openings = SightOpenings(list, world);
    for (const Chunk& chunk : _chunks) {
        if (!IsInView(list, chunk.meshes.LooseBounds().Transformed(world))) continue;
        for (const Occluder& occluder : chunk.occluders) {
            if (openings[occluder.group] > 0) continue;
            const Bounds bounds = occluder.bounds.Transformed(world);
            if (list.BesideEyeOpacity(bounds, occluder.whole.Transformed(world)) < 1) continue;
            if (occluder.width * list.view.zoom < kSmallestOccluder * bounds.DistanceTo(list.view.eye)) continue;
            if (IsInView(list, bounds) && !list.occlusion.Hides(bounds)) list.occlusion.AddBox(world * occluder.box);
        }
    }
}

void Scenery::DrawChunk(DrawList& list, const Chunk& chunk, const Mat4& world, std::span<const float> openings) const {
    const Bounds whole = chunk.meshes.LooseBounds().Transformed(world);
    // The ground, and what it is laid round, are drawn whole wherever they are in view.
    const bool drawnWhole = backdrop || onGround;
    if (!IsInView(list, whole) || (!drawnWhole && list.occlusion.Hides(whole))) return;

    constexpr std::array kDetails{Detail::Full, Detail::Coarse, Detail::Distant};
    // One draw for each level of detail of what is whole, and one for each of those of a group being seen through.
    struct Draw {
        uint32_t group;  ///< 0 for all that is whole.
        size_t level;
        float opacity;  ///< Below 1 beside the eye.
        std::vector<uint32_t> parts;
    };
    std::vector<Draw> draws;
    for (uint32_t part = 0; part < chunk.partBounds.size(); ++part) {
        const Bounds bounds = chunk.partBounds[part].Transformed(world);
        const float distance = bounds.DistanceTo(list.view.eye);
        if (!list.Sees(bounds)) continue;
        if (!drawnWhole &&
            (LongestSide(bounds) * list.view.zoom < kSmallestPart * distance || list.occlusion.Hides(bounds)))
            continue;
        const uint32_t group = !onGround && openings[chunk.partGroups[part]] > 0 ? chunk.partGroups[part] : 0;
        // What stands on the ground is painted farthest first, so it is drawn all at one level.
        const size_t level = onGround ? 0 : (distance >= kCoarseFrom) + (distance >= kDistantFrom);
        const float opacity =
            drawnWhole ? 1 : list.BesideEyeOpacity(bounds, chunk.wholeBounds[part].Transformed(world));
        auto draw = std::ranges::find_if(
            draws, [&](const Draw& d) { return d.group == group && d.level == level && d.opacity == opacity; });
        if (draw == draws.end()) draw = draws.insert(draws.end(), {group, level, opacity, {}});
        draw->parts.push_back(part);
    }
    std::ranges::sort(draws, {}, [](const Draw& draw) { return std::tuple(draw.group, draw.level, draw.opacity); });
    if (onGround) {
        // Painted over one another in this order.
        const auto farness = [&](uint32_t part) {
            return -chunk.partBounds[part].Transformed(world).DistanceTo(list.view.eye);
        };
        for (Draw& draw : draws) std::ranges::stable_sort(draw.parts, {}, farness);
    }
    for (Draw& draw : draws) {
        // The widest floors come last, since smaller ones lie on them.
        list.meshes.push_back({.mesh = chunk.meshes.Get(kDetails[draw.level]),
                               .material = material,
                               .firstMatrix = list.matrices.size(),
                               .distance = chunk.sprawling ? drawDistance : whole.DistanceTo(list.view.eye),
                               .parts = std::move(draw.parts),
                               .opening = openings[draw.group],
                               .backdrop = backdrop,
                               .onGround = onGround});
        list.meshes.back().Fade(draw.opacity);
        list.matrices.push_back(world);
    }
}

void Scenery::Draw(DrawList& list) {
    const Mat4 world = GetObject().WorldMatrix();
    const std::vector<float> openings = SightOpenings(list, world);
    for (const Chunk& chunk : _chunks) DrawChunk(list, chunk, world, openings);
    for (const auto& [position, radius] : _shadows) {
        list.AddShadow({world * Vec4(position, 1), radius * Length(world[0])});
    }
}

}  // namespace engine
