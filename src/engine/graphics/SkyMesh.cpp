/*
 * Builds one coloured mesh of directions whose triangle order is the painting order. The dome goes
 * in first and is closed off as the first part; stars, orb and clouds follow and make up the
 * second, blending over what was added before them. Stars and clouds take their numbers from one
 * generator in turn, so a different star count also changes the clouds.
 */
#include "engine/graphics/SkyMesh.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr Vec2 kOrbBearing{-35, 27};

/// Paints on the sky. Points are a bearing and an elevation, in degrees.
class SkyPainter {
public:
    explicit SkyPainter(const Sky& sky) : _sky(sky) {}

    Mesh Paint() {
        Dome();
        EndPart();
        for (int i = 0; i < _sky.stars; ++i) Star();
        if (_sky.orb.a > 0) Orb();
        for (int i = 0; i < _sky.clouds; ++i) Cloud(i);
        EndPart();
        return std::move(_mesh);
    }

private:
    // Starts at the horizon's colour and nears the zenith's: about 63% of the way at 16 degrees,
    // 93% at 42. It needs an elevation of at least 0, which is why `Dome` clamps it.
    Color Gradient(float elevation) const { return Lerp(_sky.horizon, _sky.zenith, 1 - std::exp(-elevation / 16)); }

    static Quat Facing(Vec2 point) { return Euler(-point.y, point.x, 0); }

    uint32_t Add(Vec3 direction, Color color) {
        _mesh.vertices.push_back({.position = direction, .color = ToBytes(color)});
        return static_cast<uint32_t>(_mesh.vertices.size() - 1);
    }

    // The new part starts where the last one ended, so it takes in the triangles added since the
    // previous call.
    void EndPart() {
        const auto first = _mesh.parts.empty() ? 0 : _mesh.parts.back().first + _mesh.parts.back().count;
        _mesh.parts.push_back(
            {Surface::Plain, first, static_cast<uint32_t>(_mesh.Indices(Surface::Plain).size()) - first});
    }

    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        auto& indices = _mesh.Indices(Surface::Plain);
        indices.insert(indices.end(), {a, b, c});
    }

    /// A round patch on the plane that touches the sky at `point`; `at` gives a corner's place on it and its colour.
    template <class At>
    void Patch(Vec2 point, int corners, At at) {
        const auto add = [&](Vec2 unit) {
            const auto [offset, color] = at(unit);
            // Offsets are in degrees, laid on a plane at distance 1: 11 becomes 0.192, which is
            // seen at 10.9 degrees.
            return Add(Facing(point) * Vec3(offset * Radians(1), 1), color);
        };
        const uint32_t centre = add({0, 0});
        for (int i = 0; i < corners; ++i) {
            const Vec3 around = YawDirection(360.f * i / corners);
            // The third corner is the rim point that the next turn adds, or the first one on the
            // last turn, so each `add` must append exactly one vertex.
            Triangle(centre, add({around.x, around.z}), centre + 1 + (i + 1) % corners);
        }
    }

    /// Goes all the way round, so that drawing it first leaves nothing to clear: below the horizon it keeps the
    /// horizon's colour.
    void Dome() {
        constexpr uint32_t kSides = 16;
        // Rows crowd near the horizon, where the gradient changes fastest.
        for (const float elevation : {-90.f, 0.f, 4.f, 9.f, 16.f, 26.f, 42.f, 90.f}) {
            const auto row = static_cast<uint32_t>(_mesh.vertices.size());
            for (uint32_t i = 0; i < kSides; ++i) {
                Add(Facing({360.f * i / kSides, elevation}) * kForward, Gradient(std::max(elevation, 0.f)));
                if (row == 0) continue;
                const uint32_t next = (i + 1) % kSides;
                Triangle(row + i, row + next, row - kSides + i);
                Triangle(row + next, row - kSides + next, row - kSides + i);
            }
        }
    }

    void Star() {
        // The power crowds stars towards the horizon: a value of 0.5 gives 21.7 degrees instead of
        // 35.5.
        const Vec2 point{_random.Float(0, 360), 3 + 65 * std::pow(_random.Value(), 1.8f)};
        const float brightness = _random.Value(), radius = 0.09f + 0.17f * brightness * brightness;
        const Color color = Lerp(Gradient(point.y), Color::Hex(0xfffbe0), 0.45f + brightness);
        Patch(point, 4, [&](Vec2 unit) { return std::pair(unit * radius, color); });
    }

    void Orb() {
        // The glow comes first so that the disc is painted over it.
        Patch(kOrbBearing, 20, [&](Vec2 unit) {
            return std::pair(unit * 11.f,
                             unit == Vec2(0) ? Lerp(Gradient(kOrbBearing.y), _sky.orb, 0.7f) : _sky.orb.WithAlpha(0));
        });
        Patch(kOrbBearing, 28, [&](Vec2 unit) { return std::pair(unit * 3.2f, _sky.orb); });
    }

    /// A row of puffs that are largest in the middle, cut off flat and shaded underneath.
    void Cloud(int index) {
        // Steps of 7 modulo 10 scatter neighbouring clouds over ten height bands: 0, 7, 4, 1 and
        // so on.
        const float height = std::pow((index * 7 % 10 + _random.Value()) / 10, 1.6f);
        const Vec2 point{360 * (index + _random.Float(0, 0.6f)) / _sky.clouds, 3.5f + 27 * height};
        const float size = _random.Float(1.9f, 2.9f) * (1 + 0.7f * height);
        const Color top = Lerp(Gradient(point.y), _sky.cloudColor, 0.8f + height);
        const Color underside = Lerp(top, Lerp(_sky.zenith, _sky.horizon, 0.55f), 0.42f);
        const int puffs = _random.Int(4, 6);
        for (int i = 0; i < puffs; ++i) {
            const float along = 2.f * i / (puffs - 1) - 1;
            const float radius = size * (1 - 0.52f * std::abs(along)) * _random.Float(0.8f, 1.15f);
            const Vec2 centre{along * size * 0.36f * puffs, radius * 0.62f};
            Patch(point, 18, [&](Vec2 unit) {
                // Whatever falls below 0 is lifted to it, which gives the puffs of a cloud one
                // flat base in the underside's colour.
                const Vec2 offset{centre.x + unit.x * radius * 1.12f, std::max(centre.y + unit.y * radius, 0.f)};
                return std::pair(offset, Lerp(underside, top, offset.y / (size * 0.75f)));
            });
        }
    }

    const Sky& _sky;
    Random _random{11};
    Mesh _mesh;
};

}  // namespace

Mesh BuildSkyMesh(const Sky& sky) {
    return SkyPainter(sky).Paint();
}

}  // namespace engine
