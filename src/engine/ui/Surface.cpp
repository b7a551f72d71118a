#include "engine/ui/Surface.h"

#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SightFade.h"

namespace engine::ui {
namespace {

constexpr float kFadeShare = 0.25f;  ///< Of a canvas's range.
constexpr float kNearFade = 5;       ///< World units beyond a canvas's near range.
/// A world canvas that faces the camera fades as it grows between these widths, in heights of the screen.
constexpr float kWidestWhole = 0.58f, kWidestSeen = 0.8f;
/// One that gives way grows no wider than this. It makes way once this share of it is covered, and comes back once
/// less than the other is: two shares, so that it does not flicker between them.
constexpr float kWidestGivingWay = 0.38f;
constexpr float kCoveredGone = 0.23f, kCoveredWhole = 0.17f;
constexpr float kMakingWay = 0.25f;  ///< Seconds that it takes to fade out or back.
/// A canvas fainter than this, as it fades out of range or near the camera, makes no other give way.
constexpr float kFaintest = 0.5f;
/// Canvas units that pinned canvases leave to the controls along the screen's edges.
const Vec2 kPinMargin{555, 170};
constexpr float kPinGap = 8;

struct CanvasRegistry {
    std::vector<Canvas*> live;
};

/// The main camera, reduced to what placing a canvas needs.
struct Eye {
    explicit Eye(const Camera& main)
        : camera(main),
          position(main.Position()),
          rotation(main.GetObject().Rotation()),
          slope(std::tan(Radians(main.fieldOfView / 2)) * App().screenSize / App().screenSize.y) {}

    bool Sees(Vec3 centre, float radius) const {
        const Vec3 seen = glm::conjugate(rotation) * (centre - position);
        const Vec2 reach = slope * (seen.z + radius) + radius;
        return seen.z > -radius && std::abs(seen.x) < reach.x && std::abs(seen.y) < reach.y;
    }

    /// Heights of the screen that one unit takes up at that place.
    float Magnification(Vec3 place) const {
        return 1 / (2 * slope.y * glm::dot(rotation * kForward, place - position));
    }

    const Camera& camera;
    Vec3 position;
    Quat rotation;
    Vec2 slope;  ///< Half the view's width and height at a depth of 1.
};

Surface OnScreen(Canvas& canvas, Vec2 centre) {
    Surface surface{&canvas, RootFrame(canvas)};
    const float scale = ScreenScale();
    surface.root.placement = {{scale, 0}, {0, scale}, centre};
    return surface;
}

bool CarriedByFollowed(const Canvas& canvas, const Camera& camera) {
    return camera.followed && &camera.followed->Root() == &canvas.GetObject().Root();
}

/// What is left of a canvas that faces a following camera from before the followed body: it is seen through where the
/// line of sight to the focus, or to the middle of the body under it, passes well inside it. What the followed figure
/// carries is left whole.
float LeftBeforeFollowed(const Canvas& canvas, const Eye& eye, Vec3 scale) {
    constexpr float kFeather = 0.3f;  ///< Of the half size, inside the edge, over which it fades.
    const Camera& camera = eye.camera;
    if (!camera.focus || CarriedByFollowed(canvas, camera)) return 1;
    const Vec3 forward = eye.rotation * kForward;
    const Vec3 centre = canvas.Position();
    const float depth = glm::dot(forward, centre - eye.position);
    const Vec2 half = canvas.size / 2.f;
    float inside = 0;
    for (const float under : kFollowedBodyUnderFocus) {
        const Vec3 body = *camera.focus - kUp * under;
        const float bodyDepth = glm::dot(forward, body - eye.position);
        if (bodyDepth <= depth) continue;
        const Vec3 crossing = eye.position + (body - eye.position) * (depth / bodyDepth);
        const Vec2 local = Vec2(glm::conjugate(eye.rotation) * (crossing - centre)) / Vec2(scale);
        const Vec2 edge = (half - glm::abs(local)) / (half * kFeather);
        inside = std::max(inside, Clamp01(std::min(edge.x, edge.y)));
    }
    return Lerp(1.f, kSeenThrough, inside);
}

/// What is left of lettering on a thing that is seen through in a hole around the followed body while it stands in the
/// way (see `kSightHoleRadius`): it goes where the hole goes, none of it once the hole reaches half its radius into the
/// canvas, whichever way it faces. The thing is taken to be the canvas's own rectangle, in the way while the line of
/// sight passes it within `kReachOfSight`, and its hole opens and closes at the pace of the thing's.
float LeftBesideHole(Canvas& canvas, const Eye& eye, Quat rotation, Vec3 scale) {
    const Camera& camera = eye.camera;
    if (!canvas.onSeenThrough || !camera.focus || CarriedByFollowed(canvas, camera)) return 1;
    const Vec3 facing = rotation * kForward, centre = canvas.Position();
    const Vec2 half = canvas.size / 2.f, units = glm::abs(Vec2(scale));
    if (!(units.x > 0 && units.y > 0)) return 1;  // Shrunk to nothing, as a canvas that is scaled in.
    const float depth = glm::dot(facing, centre - eye.position);
    // Where a line from the eye crosses the canvas, in canvas units from its centre, and how far along the line.
    const auto crossing = [&](Vec3 to) -> std::optional<std::pair<Vec2, float>> {
        const float toDepth = glm::dot(facing, to - eye.position);
        if (depth <= 0 || toDepth <= depth) return {};
        const float share = depth / toDepth;
        const Vec3 at = eye.position + (to - eye.position) * share;
        return std::pair{Vec2(glm::conjugate(rotation) * (at - centre)) / units, share};
    };
    const auto sight = crossing(*camera.focus);
    const bool inSight = sight && glm::all(glm::lessThanEqual(glm::abs(sight->first), half + kReachOfSight / units));
    const float opening = canvas.sightFade.Opening(inSight);
    const auto hole = crossing(*camera.focus - kUp * kSightHoleUnderFocus);
    if (!sight || !hole || opening <= 0) return 1;
    // How wide the hole is where its axis crosses the canvas, and how far that lies outside the canvas's edge, less
    // when it lies inside.
    const float radius = kSightHoleRadius * hole->second / units.x;
    const Vec2 beyond = glm::abs(hole->first) - half;
    const float outside = Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.f);
    return Lerp(1.f, 1 - Clamp01((radius - outside) / (radius / 2)), opening);
}

std::optional<Surface> StandInWorld(Canvas& canvas, const Eye& eye, float distance) {
    const Object& object = canvas.GetObject();
    const Vec3 scale = object.WorldScale() * canvas.unitSize;
    if (!eye.Sees(object.Position(), Length(canvas.size * Vec2(scale)))) return {};
    const Quat rotation = canvas.faceCamera ? eye.rotation : object.Rotation();
    if (glm::dot(rotation * kForward, object.Position() - eye.position) <= 0) return {};
    Surface surface{&canvas, RootFrame(canvas), Compose(object.Position(), rotation, scale)};
    surface.root.tint.a = Clamp01((distance - canvas.nearRange) / kNearFade);
    if (canvas.faceCamera) {
        const float width = canvas.size.x * scale.x * eye.Magnification(object.Position());
        Vec3 shown = scale;
        if (!canvas.givesWay) {
            surface.root.tint.a *= Clamp01((kWidestSeen - width) / (kWidestSeen - kWidestWhole));
        } else if (width > kWidestGivingWay) {
            shown = scale * (kWidestGivingWay / width);
            surface.toWorld = Compose(object.Position(), rotation, shown);
        }
        surface.root.tint.a *= LeftBeforeFollowed(canvas, eye, shown);
    } else {
        surface.root.tint.a *= LeftBesideHole(canvas, eye, rotation, scale);
    }
    return surface;
}

std::optional<Surface> Pin(Canvas& canvas, const Eye& eye) {
    const Object& object = canvas.GetObject();
    if (std::ranges::none_of(object.Children(), &Object::IsActiveSelf)) return {};
    const Vec2 screen = App().screenSize;
    const Vec3 projected = eye.camera.WorldToScreen(object.Position());
    // What is behind the camera goes to the bottom, on its own side.
    const Vec2 wanted = projected.z > 0 ? Vec2(projected) : Vec2(screen.x - projected.x, 0);
    const Vec2 margin = glm::min((kPinMargin + canvas.size / 2.f) * ScreenScale(), screen / 2.f);
    Surface surface = OnScreen(canvas, glm::clamp(wanted, margin, screen - margin));
    surface.root.Scale(Vec2(object.LocalScale()));
    return surface;
}

std::optional<Surface> Locate(Canvas& canvas, const std::optional<Eye>& eye) {
    if (canvas.mode == CanvasMode::Screen) return OnScreen(canvas, App().screenSize / 2.f);
    if (!eye || !eye->camera.cullingMask.Has(canvas.GetObject().layer)) return {};
    const float distance = Distance(canvas.Position(), eye->position);
    if (distance >= canvas.range) return {};
    auto surface = canvas.mode == CanvasMode::World ? StandInWorld(canvas, *eye, distance) : Pin(canvas, *eye);
    if (!surface) return {};
    surface->distance = distance;
    surface->root.tint.a *= Clamp01((1 - distance / canvas.range) / kFadeShare);
    return surface;
}

/// Moves a pinned surface up until it is clear of those placed before it, or down when it would leave the screen.
void StepAside(Surface& surface, std::vector<Rect>& taken) {
    const float gap = kPinGap * ScreenScale();
    float& y = surface.root.placement.origin.y;
    const float wanted = y;
    for (const bool upward : {true, false}) {
        y = wanted;
        for (size_t tries = 0; tries < taken.size(); ++tries) {
            const Rect own = surface.root.Bounds();
            const auto other = std::ranges::find_if(taken, [&](const Rect& rect) { return rect.Overlaps(own); });
            if (other == taken.end()) break;
            y += upward ? other->max.y - own.min.y + gap : other->min.y - own.max.y - gap;
        }
        if (surface.root.Bounds().max.y <= App().screenSize.y - kPinMargin.y * ScreenScale() + gap) break;
    }
    taken.push_back(surface.root.Bounds());
}

/// Hides the surfaces that give way wherever a more prominent one covers enough of them, and drops those that have
/// faded out: one nearer to what the camera looks at, or a canvas that faces the camera from nearer by and does not
/// give way, such as the name of a quiz over its host. Each fades out and back over a moment rather than standing
/// half seen, which would leave its letters as a ghost among the other's.
void ThinOut(std::vector<Surface>& surfaces, const Eye& eye) {
    struct Claim {
        Rect area;
        float remoteness;
        float distance;
        float* alpha;
        Canvas* canvas;
        bool claims = true;  ///< Whether it makes those behind it give way.
    };
    const auto claimOf = [&eye](Surface& surface) {
        const Vec3 place = surface.canvas->Position();
        const Vec2 centre = Vec2(eye.camera.WorldToScreen(place)) / App().screenSize.y;
        const Vec2 half = surface.canvas->size * (Length(Vec3(surface.toWorld[0])) * eye.Magnification(place) / 2);
        return Claim{.area = {centre - half, centre + half},
                     .remoteness = Distance(place, eye.camera.focus.value_or(eye.position)),
                     .distance = surface.distance,
                     .alpha = &surface.root.tint.a,
                     .canvas = surface.canvas,
                     .claims = surface.root.tint.a >= kFaintest};
    };
    // How much of the smaller of the two one covers.
    const auto covering = [](const Claim& one, const Claim& other) {
        if (!other.claims || !one.area.Overlaps(other.area)) return 0.f;
        const Vec2 shared = glm::min(one.area.max, other.area.max) - glm::max(one.area.min, other.area.min);
        const Vec2 share = shared / glm::min(one.area.Size(), other.area.Size());
        return share.x * share.y;
    };
    std::vector<Claim> claims, signs;
    for (Surface& surface : surfaces) {
        if (surface.canvas->givesWay) {
            claims.push_back(claimOf(surface));
        } else if (surface.InWorld() && surface.canvas->faceCamera) {
            signs.push_back(claimOf(surface));
        }
    }
    std::ranges::stable_sort(claims, {}, &Claim::remoteness);
    for (auto own = claims.begin(); own != claims.end(); ++own) {
        Canvas::GivingWay& state = own->canvas->givingWay;
        // Worked out once a frame, however often the canvases are placed in it.
        if (state.frame != Time::Frame()) {
            float covered = 0;
            for (auto other = claims.begin(); other != own; ++other) {
                covered = std::max(covered, covering(*own, *other));
            }
            for (const Claim& sign : signs) {
                if (sign.distance < own->distance) covered = std::max(covered, covering(*own, sign));
            }
            state.hidden = covered > (state.hidden ? kCoveredWhole : kCoveredGone);
            const float wanted = state.hidden ? 0.f : 1.f;
            // One that was out of sight comes as it should be at once.
            const bool seenJustBefore = state.frame == Time::Frame() - 1;
            state.shown = seenJustBefore ? MoveTowards(state.shown, wanted, Time::RealDelta() / kMakingWay) : wanted;
            state.frame = Time::Frame();
        }
        own->claims = own->claims && !state.hidden;
        *own->alpha *= state.shown * state.shown * (3 - 2 * state.shown);
    }
    std::erase_if(surfaces, [](const Surface& surface) { return surface.root.tint.a <= 0; });
}

auto DrawOrder(const Surface& surface) {
    const Canvas& canvas = *surface.canvas;
    const bool inWorld = surface.InWorld();
    return std::tuple(canvas.mode == CanvasMode::Screen, !inWorld, inWorld && canvas.onTop, canvas.sortingOrder,
                      inWorld ? -surface.distance : 0, canvas.GetObject().Id());
}

}  // namespace

std::optional<Vec2> Surface::FromScreen(Vec2 screenPoint) const {
    if (!InWorld()) return screenPoint;
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    const Vec3 right(toWorld[0]), up(toWorld[1]), centre(toWorld[3]);
    const Vec3 normal = glm::cross(right, up);
    const float approach = glm::dot(ray.direction, normal);
    const float reach = approach == 0 ? 0 : glm::dot(centre - ray.origin, normal) / approach;
    if (reach <= 0) return {};
    const Vec3 offset = ray.At(reach) - centre;
    return Vec2(glm::dot(offset, right) / LengthSquared(right), glm::dot(offset, up) / LengthSquared(up));
}

std::vector<Canvas*>& LiveCanvases() {
    return RunLocal<CanvasRegistry>().live;
}

Frame RootFrame(const Canvas& canvas) {
    const Vec2 half = canvas.Size() / 2.f;
    return {.rect = {-half, half}};
}

std::vector<Surface> SurfacesInSight() {
    std::optional<Eye> eye;
    if (const Camera* camera = Camera::Main()) eye.emplace(*camera);
    std::vector<Surface> surfaces;
    std::vector<Rect> taken;
    for (Canvas* canvas : LiveCanvases()) {
        std::optional<Surface> surface = Locate(*canvas, eye);
        if (!surface) continue;
        if (canvas->mode == CanvasMode::Pinned) StepAside(*surface, taken);
        surfaces.push_back(*surface);
    }
    if (eye) ThinOut(surfaces, *eye);
    std::ranges::sort(surfaces, {}, DrawOrder);
    return surfaces;
}

std::optional<Surface> SurfaceOf(Canvas& canvas) {
    if (canvas.mode == CanvasMode::Screen) return Locate(canvas, {});
    for (const Surface& surface : SurfacesInSight()) {
        if (surface.canvas == &canvas) return surface;
    }
    return {};
}

}  // namespace engine::ui
