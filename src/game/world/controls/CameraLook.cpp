#include "game/world/controls/CameraLook.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "game/world/controls/FixedTouchField.h"
#include "game/world/player/RunkitInputs.h"

namespace game {
namespace {

constexpr float kPivotLift = 1.5f;
constexpr float kCameraRadius = 0.2f;
constexpr float kLiftStep = 6;  ///< Degrees between the pitches tried, before the last step is halved down.
constexpr int kLiftHalvings = 4;
constexpr float kLiftEasing = 8;  ///< The inverse of the time that the camera takes to rise or settle.
constexpr float kSettled = 0.01f;
constexpr float kReachSlack = 0.5f;  ///< Of two pitches that reach about as far out, the lower is taken.
/// Pressed in nearer than this, the camera looks over a wall of the room from beyond it instead.
constexpr float kNearestInside = 4.5f;
/// The steepest that it looks down, from over the head of a player backed against what it cannot rise over.
constexpr float kSteepest = 87;
/// How far ahead of the player it looks when it looks down on them from straight over them, for each unit that it
/// stands away.
constexpr float kLookAhead = 0.3f;
/// Degrees above the pitch that the player chose. Rising further to stand far enough out, it would look down on the top
/// of their head; it looks through what is in the way from beyond instead, if it can, as through a house or a cliff.
/// Over a hedge it still rises.
constexpr float kLongestRise = 30;

/// The first thing on `layers` that the camera meets going out along `outward`, up to `length`, passing what is seen
/// through if it may; its distance is from the ray's origin.
std::optional<physics::Hit> FirstWall(const Ray& outward, float length, LayerMask layers, bool passSeenThrough) {
    Ray ray = outward;
    for (float travelled = 0; travelled < length;) {
        auto wall = physics::SphereCast(ray, kCameraRadius, length - travelled, {layers});
        if (!wall) break;
        if (!passSeenThrough || wall->collider->GetObject().tag != tags::kSeenThrough) {
            wall->distance += travelled;
            return wall;
        }
        // It goes on from inside the thing.
        const float step = wall->distance + 2 * kCameraRadius;
        ray.origin = ray.At(step);
        travelled += step;
    }
    return std::nullopt;
}

}  // namespace

void OrbitCamera::SetRotateCam(Vec2 rotateCam) {
    _rotX = rotateCam.x;
    _rotY = rotateCam.y;
}

OrbitCamera::Stand OrbitCamera::StandAt(Vec3 pivot, float pitch, Past past) const {
    Vec3 desired = target->Position() + Euler(pitch, _rotX, 0) * offset;
    const float full = Distance(pivot, desired);
    const Ray outward{pivot, Normalized(desired - pivot)};
    if (const auto wall = physics::SphereCast(outward, kCameraRadius, full, {roomLayers})) {
        const bool beyond = past == Past::RoomWalls;
        desired = outward.At(beyond ? std::max(wall->distance, std::min(nearestInRoom, full)) : wall->distance);
    } else if (past != Past::Nothing) {
        desired = outward.At(std::min(nearestInRoom, full));
    }
    // From beyond, it passes through what is seen through while it is in the way.
    if (const auto wall = FirstWall(outward, Distance(pivot, desired), collisionLayers, past != Past::Nothing)) {
        desired = wall->point + wall->normal * collisionOffset;
    }
    return {desired, Distance(pivot, desired)};
}

std::pair<float, OrbitCamera::Past> OrbitCamera::RoomyPitch(Vec3 pivot) const {
    const float wanted = std::min(nearestInRoom, Length(offset)) - kCameraRadius;
    const auto roomy = [&](float pitch) { return StandAt(pivot, pitch, Past::Nothing).reach >= wanted; };
    float bestPitch = _rotY, bestReach = StandAt(pivot, _rotY, Past::Nothing).reach;
    if (bestReach >= wanted) return {_rotY, Past::Nothing};
    for (float low = _rotY, high = std::min(_rotY + kLiftStep, maxY); low < maxY;
         low = high, high = std::min(high + kLiftStep, maxY)) {
        const float reach = StandAt(pivot, high, Past::Nothing).reach;
        if (reach >= wanted) {
            // The lowest pitch that is roomy, to within a sixteenth of a step.
            for (int halving = 0; halving < kLiftHalvings; ++halving) {
                const float middle = (low + high) / 2;
                (roomy(middle) ? high : low) = middle;
            }
            if (high - _rotY > kLongestRise && StandAt(pivot, _rotY, Past::SeenThrough).reach >= wanted) {
                return {_rotY, Past::SeenThrough};
            }
            return {high, Past::Nothing};
        }
        if (reach > bestReach + kReachSlack) {
            bestReach = reach;
            bestPitch = high;
        }
    }
    // Rather than come down near the player, it looks through a building, say.
    if (StandAt(pivot, _rotY, Past::SeenThrough).reach >= wanted) return {_rotY, Past::SeenThrough};
    // Under a roof, say, the camera rises only as far as that takes it farther out. Where it would rise as far as it
    // may and still stand nearer than it would beyond the wall of the room, as at the map's edge under a cliff, it
    // looks over the wall from beyond instead, rather than down on the top of the player's head.
    const float beyondWalls = StandAt(pivot, _rotY, Past::RoomWalls).reach;
    const bool risenAsFarAsItMay = bestPitch >= maxY && bestReach + kReachSlack < beyondWalls;
    if (bestReach >= kNearestInside && !risenAsFarAsItMay) return {bestPitch, Past::Nothing};
    if (beyondWalls >= kNearestInside) return {_rotY, Past::RoomWalls};
    // Backed against what rises too high to look over and is no wall of the room, such as the side of a flight of
    // steps, or where what stands beyond the wall of the room leaves it too near, such as a ledge between the map's
    // edge and a block, it would stand in the player's head, where the figure fades away: it looks down on them from
    // over it instead, where the sky is open. Under an overhang as well, such as the icing over a walk up the side of
    // a cake, it looks down through the overhang if that is seen through. Where neither can be had, it stays as near
    // as the walls leave it.
    for (float pitch = std::max(_rotY, maxY); pitch < kSteepest;) {
        pitch = std::min(pitch + kLiftStep / 2, kSteepest);
        if (roomy(pitch)) return {pitch, Past::Nothing};
        if (StandAt(pivot, pitch, Past::SeenThrough).reach >= wanted) return {pitch, Past::SeenThrough};
    }
    return {_rotY, Past::RoomWalls};
}

float OrbitCamera::ClearReach(const Ray& outward, float length) const {
    if (_past != Past::RoomWalls) {
        if (const auto wall = physics::SphereCast(outward, kCameraRadius, length, {roomLayers}))
            length = wall->distance;
    }
    const auto wall = FirstWall(outward, length, collisionLayers, true);
    return wall ? wall->distance : length;
}

void OrbitCamera::Orbit(Vec2 turn, Vec3& velocity) {
    if (!target) return;
    _rotX += turn.x;
    _rotY = std::clamp(_rotY - turn.y, minY, maxY);

    const Vec3 pivot = target->Position() + kUp * kPivotLift;
    const auto [pitch, past] = RoomyPitch(pivot);
    if (past != Past::Nothing) _past = past;
    const float easing = Clamp01(Time::RealDelta() * kLiftEasing);
    _lift += (pitch - _rotY - _lift) * easing;
    _beyond += (static_cast<float>(past != Past::Nothing) - _beyond) * easing;
    // Swings over the wall rather than jump across it.
    const Vec3 inside = StandAt(pivot, _rotY + _lift, Past::Nothing).position;
    const Vec3 desired =
        _beyond < kSettled ? inside : Lerp(inside, StandAt(pivot, _rotY + _lift, _past).position, _beyond);

    // Nearer than it stood, it comes in at once only where something that hides the player comes between.
    const float reach = Distance(pivot, desired);
    if (_reach < 0 || reach < kSettled) {
        _reach = reach;
    } else {
        const bool hidden = reach < _reach && ClearReach({pivot, (desired - pivot) / reach}, _reach) < _reach;
        _reach = hidden ? reach : _reach + (reach - _reach) * easing;
    }
    const Vec3 eased = reach < kSettled ? desired : pivot + (desired - pivot) * (_reach / reach);

    _currentPosition = SmoothDamp(_currentPosition, eased, velocity, 1 / smoothSpeed, Time::RealDelta());
    // Looking down from over the player, steeper than the player may turn it, it looks a little ahead of them, so
    // that the picture shows where they are going as well as the top of their head.
    const float overhead = maxY < kSteepest ? Clamp01((_rotY + _lift - maxY) / (kSteepest - maxY)) : 0.f;
    const Vec3 ahead = YawDirection(_rotX) * (kLookAhead * overhead * Distance(_currentPosition, pivot));
    GetObject().SetPosition(_currentPosition).LookAt(pivot + ahead);
    if (auto* camera = Get<Camera>()) {
        camera->focus = pivot;
        camera->followed = target;
    }
}

void CameraLook::Start() {
    _currentPosition = Position();
    if (target) SetRotateCam({target->Yaw(), startPitch});
}

void CameraLook::LateUpdate() {
    Vec3 atRest{};
    Orbit(fixedTouchField ? fixedTouchField->TouchDist * sensitivity : Vec2(0), atRest);
}

CameraLookInput::CameraLookInput() {
    offset = {0, 1.5f, -4};
    smoothSpeed = 10;
}

void CameraLookInput::OnCreate() {
    _lookInput = Normalized(controls->look);
}

void CameraLookInput::LateUpdate() {
    Orbit(_lookInput * sensitivity * Time::Delta() * 100.f, _smoothVelocity);
}

}  // namespace game
