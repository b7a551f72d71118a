/*
 * Turns a part into points and triangles. `Tessellator` builds the form around the origin at the
 * wanted detail, `Place` takes it to its position, drops triangles without area and winds the rest
 * by their normals, and `Facet` gives flat shapes one normal per triangle. The builders may
 * therefore ignore winding, but must give their points normals that look outward. `Facet` has to
 * come last, since it relies on both the dropping and the winding.
 */
#include "engine/graphics/Tessellation.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

using Point = Tessellation::Point;

// Smallest half extent, so that a size of 0 causes no division by zero in normals or in `Taper`.
constexpr float kThinnest = 1e-4f;
constexpr int kFewestRoundSides = 5;  ///< With fewer, a shape is meant to have corners.
constexpr float kLandformWidth = 16;  ///< Things stand on faceted cylinders this wide, so they keep their corners.

/// Builds a shape around the origin. Triangles may be wound either way and may have no area: `Place` sees to both.
class Tessellator {
public:
    Tessellator(const Shape& shape, Detail detail)
        : _shape(shape), _detail(detail), _half(glm::max(glm::abs(shape.size) / 2.f, kThinnest)) {}

    Tessellation Build() {
        switch (_shape.form) {
            case Form::Box: Box(); break;
            case Form::Ball: Ball(); break;
            case Form::Cylinder: Cylinder(_shape.taper); break;
            case Form::Cone: Cylinder(0); break;
            case Form::Ring: Ring(); break;
            case Form::Wedge: Wedge(); break;
            case Form::Disc: Disc(); break;
        }
        return std::move(_out);
    }

private:
    // A usual cylinder, of 8 sides, gets 14, 8, 5, 4 and 3 from `Close` down to `Speck`. `fewest`
    // never raises a count: a shape that asks for 3 sides keeps 3 throughout.
    int Sides(int usual, int fewest) const {
        const int sides = _shape.sides > 0 ? _shape.sides : usual;
        if (_shape.flat && _shape.form == Form::Cylinder && _shape.size.x >= kLandformWidth) return sides;
        switch (_detail) {
            case Detail::Close: return _shape.flat || sides < kFewestRoundSides ? sides : sides * 7 / 4;
            case Detail::Full: return sides;
            case Detail::Coarse: return std::max(sides * 2 / 3, std::min(sides, fewest + 1));
            case Detail::Distant: return std::max(sides / 2, std::min(sides, fewest));
            case Detail::Speck: return std::min(sides, std::max(sides / 3, fewest - 1));
        }
        return sides;
    }

    uint32_t Add(const Point& point) {
        // Merges a point with the one just before it, which turns each pole of a ball into a
        // single point.
        if (_out.points.empty() || _out.points.back() != point) _out.points.push_back(point);
        return static_cast<uint32_t>(_out.points.size() - 1);
    }

    void Fan(const std::vector<uint32_t>& loop) {
        // A loop of n corners gives n - 2 triangles, all from the first corner, which suits convex
        // loops.
        for (size_t i = 2; i < loop.size(); ++i) _out.triangles.push_back({loop[0], loop[i - 1], loop[i]});
    }

    template <class PointAt>
    void Polygon(int corners, PointAt pointAt) {
        std::vector<uint32_t> loop;
        for (int i = 0; i < corners; ++i) loop.push_back(Add(pointAt(i)));
        Fan(loop);
    }

    /// Joins `loops` closed loops of `corners` points, each to the next.
    template <class PointAt>
    void Tube(int loops, int corners, PointAt pointAt) {
        std::vector<uint32_t> previous;
        for (int row = 0; row < loops; ++row) {
            std::vector<uint32_t> loop;
            for (int i = 0; i < corners; ++i) loop.push_back(Add(pointAt(row, i)));
            for (int i = 0; row > 0 && i < corners; ++i) {
                const int next = (i + 1) % corners;
                Fan({previous[i], previous[next], loop[next], loop[i]});
            }
            previous = std::move(loop);
        }
    }

    void Taper(float taper) {
        const float slope = (taper - 1) / (2 * _half.y);
        for (auto& [p, n] : _out.points) {
            const float width = std::max(0.f, 1 + slope * (p.y + _half.y));
            // Normals follow the slant, scaled by `width` so that nothing is divided by it at a
            // cone's tip, where it is 0. For half extents of 1 and taper 0, the side normal (0, 0,
            // 1) becomes (0, 0.5, 1). This must use `p` before the next line narrows it.
            n.y = n.y * width - (p.x * n.x + p.z * n.z) * slope;
            p *= Vec3(width, 1, width);
        }
    }

    float Bevel() const {
        const float bevel = BevelOf(_shape);
        // A bevel so wide that it makes the outline is kept for longer.
        const bool shapesOutline = bevel > Length(_half) * 0.25f;
        // On a cube with half extents of 1 the limit is 0.43: at `Coarse` a bevel of 0.5 stays and
        // the usual 0.3 goes.
        return _detail <= Detail::Full || (_detail == Detail::Coarse && shapesOutline) ? bevel : 0;
    }

    /// Each corner has a point on each of its three faces. The bevels reuse them, which shades them as if round.
    void Box() {
        const float bevel = Bevel();
        // Bits 0, 1 and 2 of a corner choose its side in x, y and z, so corner 5 is at (+, -, +)
        // and owns points 15 to 17.
        const auto at = [](int corner, int axis) { return static_cast<uint32_t>(corner * 3 + axis); };
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            for (int axis = 0; axis < 3; ++axis) {
                Vec3 normal(0);
                normal[axis] = sign[axis];
                // With half extents of 1 and a bevel of 0.3, the last corner's point on the x face
                // is (1, 0.7, 0.7). Without a bevel the three points coincide and differ in normal
                // alone.
                _out.points.push_back({sign * (_half - bevel) + normal * bevel, normal});
            }
            if (bevel > 0) Fan({at(corner, 0), at(corner, 1), at(corner, 2)});
        }
        for (int axis = 0; axis < 3; ++axis) {
            const int second = (axis + 1) % 3, third = (axis + 2) % 3;
            const int along = 1 << axis, u = 1 << second, v = 1 << third;
            for (const int c : {0, along}) Fan({at(c, axis), at(c + u, axis), at(c + u + v, axis), at(c + v, axis)});
            if (bevel <= 0) continue;
            for (const int c : {0, u, v, u + v}) {
                Fan({at(c, second), at(c + along, second), at(c + along, third), at(c, third)});
            }
        }
        Taper(_shape.taper);
    }

    static Vec3 Around(int index, int count) { return YawDirection(360.f * index / count); }

    void Ball() {
        const int sides = Sides(8, 5), bands = std::max(2, (sides + 1) / 2);
        Tube(bands + 1, sides, [&](int row, int i) {
            const float angle = kPi * row / bands;
            // In floating point sin(kPi) is not exactly 0; the literal 0 makes the points of the
            // last row equal, so that `Add` merges them.
            const Vec3 unit = Around(i, sides) * (row % bands ? std::sin(angle) : 0) + kUp * std::cos(angle);
            return Point{unit * _half, unit / _half};
        });
    }

    void Cylinder(float taper) {
        const int sides = Sides(8, 4);
        const auto rim = [&](int i, float y) { return (Around(i, sides) + kUp * y) * _half; };
        Tube(2, sides, [&](int row, int i) { return Point{rim(i, row ? 1 : -1), Around(i, sides) / _half}; });
        Polygon(sides, [&](int i) { return Point{rim(i, -1), -kUp}; });
        // A cone needs no top cap, as `Taper` shrinks its upper rim to a point.
        if (taper > 0) Polygon(sides, [&](int i) { return Point{rim(i, 1), kUp}; });
        Taper(taper);
    }

    void Ring() {
        const int corners = _detail == Detail::Close && !_shape.flat ? 8 : 4;
        const int sides = Sides(10, 5);
        // `size.y` is the ring's thickness: a size of (4, 1, 4) gives a centre line of radius 1.5
        // and a tube of radius 0.5, so the outer edge is at 2.
        const Vec3 radius = glm::max(_half - _half.y, kThinnest);
        const auto yawAt = [&](int row) { return _shape.arc * (static_cast<float>(row) / sides - 0.5f); };
        const auto pointAt = [&](int row, int i) {
            const Vec3 outward = YawDirection(yawAt(row)), section = Around(i, corners);
            const Vec3 normal = outward * section.z + kUp * section.x;
            return Point{outward * radius + normal * _half.y, normal};
        };
        Tube(sides + 1, corners, pointAt);
        // The first and last loops of a full circle meet; a shorter arc needs a cap at each end.
        if (_shape.arc >= 360) return;
        for (const int end : {0, sides}) {
            const Vec3 normal = YawDirection(yawAt(end) + (end ? 90 : -90));
            Polygon(corners, [&](int i) { return Point{pointAt(end, i).position, normal}; });
        }
    }

    void Wedge() {
        const auto face = [&](Vec3 normal, const std::vector<Vec3>& corners) {
            Polygon(static_cast<int>(corners.size()), [&](int i) { return Point{corners[i] * _half, normal}; });
        };
        face(-kUp, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}});
        face(-kForward, {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}});
        face({0, _half.z, _half.y}, {{-1, 1, -1}, {1, 1, -1}, {1, -1, 1}, {-1, -1, 1}});
        for (const float x : {-1.f, 1.f}) face({x, 0, 0}, {{x, -1, -1}, {x, 1, -1}, {x, -1, 1}});
    }

    void Disc() {
        const int sides = Sides(8, 4);
        Polygon(sides, [&](int i) {
            const Vec3 unit = Around(i, sides);
            return Point{Vec3(unit.x, unit.z, 0) * _half, kForward};
        });
    }

    const Shape& _shape;
    Detail _detail;
    Vec3 _half;
    Tessellation _out;
};

/// Perpendicular to the triangle, on its clockwise side, and twice its area long.
Vec3 AreaNormal(const Tessellation& surface, const std::array<uint32_t, 3>& triangle) {
    const Vec3 first = surface.points[triangle[0]].position;
    return glm::cross(surface.points[triangle[1]].position - first, surface.points[triangle[2]].position - first);
}

void Place(Tessellation& surface, const Mat4& matrix) {
    std::erase_if(surface.triangles, [&](const auto& t) { return Length(AreaNormal(surface, t)) < 1e-6f; });
    // The inverse transpose keeps normals perpendicular under uneven scaling; it needs a matrix
    // that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& [position, normal] : surface.points) {
        position = matrix * Vec4(position, 1);
        normal = Normalized(normalMatrix * normal);
    }
    for (auto& triangle : surface.triangles) {
        Vec3 outward(0);
        for (const uint32_t corner : triangle) outward += surface.points[corner].normal;
        // Done after the matrix is applied, so that a mirroring placement is wound outward too.
        if (glm::dot(AreaNormal(surface, triangle), outward) < 0) std::swap(triangle[1], triangle[2]);
    }
}

void Facet(Tessellation& surface) {
    std::vector<Point> points;
    for (auto& triangle : surface.triangles) {
        const Vec3 normal = glm::normalize(AreaNormal(surface, triangle));
        for (uint32_t& corner : triangle) {
            // Corners are no longer shared, so that each triangle has its own normal: a plain box
            // goes from 24 points to 36.
            points.push_back({surface.points[corner].position, normal});
            corner = static_cast<uint32_t>(points.size() - 1);
        }
    }
    surface.points = std::move(points);
}

}  // namespace

float BevelOf(const Shape& box) {
    constexpr float kUsualShare = 0.3f, kWidestUsual = 0.45f;
    const Vec3 half = glm::abs(box.size) / 2.f;
    const float room = std::min({half.x, half.y, half.z});
    // A box of (4, 1, 2) has room for 0.5 and gets 0.15; a cube 4 wide gets 0.45, not 0.6. The cap
    // at `room` keeps the bevels of opposite sides from crossing.
    return std::min(box.bevel.value_or(std::min(room * kUsualShare, kWidestUsual)), room);
}

Mat4 MatrixOf(const Part& part) {
    // The scale stays 1 because the size is already in the points, which leaves bevels
    // unstretched.
    return part.placement * Compose(part.shape.position, Euler(part.shape.rotation), Vec3(1));
}

Tessellation Tessellate(const Part& part, Detail detail) {
    Tessellation surface = Tessellator(part.shape, detail).Build();
    Place(surface, MatrixOf(part));
    if (part.shape.flat) Facet(surface);
    return surface;
}

}  // namespace engine
