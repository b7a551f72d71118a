#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Popup.h"
#include "game/core/Layers.h"
#include "game/world/player/ThirdPersonController.h"
#include "harness/Harness.h"
#include "harness/World.h"

namespace harness {
namespace {

constexpr float kArrivalRadius = 1;
/// The stick is let go this early, since the body slides on.
constexpr float kBrakingSeconds = 0.04f;
constexpr float kArrivalHeight = 6;
/// A goal that stops the player this close is itself solid, and one that vanishes this close was picked up.
constexpr float kTouchingDistance = 8;
constexpr int kFramesPerPath = 10;
constexpr int kFramesPerProgressCheck = 20;
constexpr float kLeastProgress = 1.5f;
constexpr float kSidestepAngle = 70;

/// Chooses the heading from frame to frame.
class Route {
public:
    /// The yaw to walk along; `reach` is how near a corner counts as passed.
    float Heading(Vec3 from, Vec3 goal, float reach) {
        if (_frame++ % kFramesPerPath == 0) Plan(from, goal);
        while (_next < _corners.size() && Length(Flat(_corners[_next] - from)) < reach) ++_next;
        const float yaw = YawOf((_next < _corners.size() ? _corners[_next] : goal) - from);
        // Where jumping has not helped, try to either side in turn.
        return _timesStuck >= 2 ? yaw + (_timesStuck / 2 % 2 ? kSidestepAngle : -kSidestepAngle) : yaw;
    }

    /// True once for each stretch of frames that brought no progress.
    bool IsStuck(Vec3 at) {
        if (_frame % kFramesPerProgressCheck != 0) return false;
        const std::optional<Vec3> before = std::exchange(_checkpoint, at);
        const bool stuck = before && Length(Flat(at - *before)) < kLeastProgress && at.y - before->y < kLeastProgress;
        _timesStuck = stuck ? _timesStuck + 1 : 0;
        return stuck;
    }

private:
    void Plan(Vec3 from, Vec3 goal) {
        // Past the end of the mesh, a new path would only lead back to it.
        const bool pastTheEnd = !_corners.empty() && _next == _corners.size();
        if (pastTheEnd && _timesStuck == 0 && Distance(from, goal) <= Distance(_corners.back(), goal) + kArrivalHeight)
            return;
        _corners = nav::FindPath(from, goal).corners;
        _next = std::min<size_t>(1, _corners.size());
    }

    std::vector<Vec3> _corners;
    size_t _next = 0;
    int _frame = 0;
    int _timesStuck = 0;
    std::optional<Vec3> _checkpoint;
};

std::optional<WalkEnd> Interruption() {
    if (FullScreenAd()) return WalkEnd::Ad;
    if (std::ranges::any_of(ui::Popup::VisiblePopups(), &ui::Popup::blocksInput)) return WalkEnd::Popup;
    return std::nullopt;
}

}  // namespace

const char* NameOf(WalkEnd end) {
    constexpr const char* kNames[] = {"arrived", "popup", "ad", "sceneChanged", "targetGone", "timedOut"};
    return kNames[static_cast<int>(end)];
}

WalkEnd Harness::Walk(const Object& goal, float seconds) {
    const Ref<const Object> held = goal;
    return Follow([&] { return held && held->IsActive() ? std::optional(PlaceOf(*held)) : std::nullopt; }, seconds);
}

WalkEnd Harness::Walk(Vec3 place, float seconds) {
    return Follow([&] { return place; }, seconds);
}

WalkEnd Harness::Follow(const std::function<std::optional<Vec3>()>& goal, float seconds) {
    const Ref<Object> player = RequirePlayer().GetObject();
    const Ref<Object> camera = scenes::FindByTag(game::tags::kMainCamera);
    Route route;
    Vec3 last = player->Position();
    bool touching = false;

    const auto takeStep = [&]() -> std::optional<WalkEnd> {
        if (!player) return WalkEnd::SceneChanged;
        const std::optional<Vec3> place = goal();
        if (!place) return touching ? WalkEnd::Arrived : WalkEnd::TargetGone;
        const Vec3 at = player->Position();
        const float stride = std::min(Length(Flat(at - std::exchange(last, at))), kArrivalHeight / 2);
        const float distance = std::abs(place->y - at.y) < kArrivalHeight ? Length(Flat(*place - at)) : INFINITY;
        touching = distance < kTouchingDistance;
        if (distance < kArrivalRadius + stride / kFrame * kBrakingSeconds) return WalkEnd::Arrived;
        if (const auto end = Interruption()) return end;

        const float heading = route.Heading(at, *place, std::max(stride, kArrivalRadius / 2));
        if (route.IsStuck(at)) {
            if (touching) return WalkEnd::Arrived;
            for (const bool down : {true, false}) input::PostKey(input::Key::Space, down);
        }
        const Vec3 tilt = YawDirection(heading - (camera ? camera->Yaw() : 0));
        Stick({tilt.x, tilt.z});
        return std::nullopt;
    };

    // A popup that is on its way out still covers the joystick.
    const auto hiding = [](const Object* root) {
        const auto* popup = root->Get<ui::Popup>();
        return popup && popup->blocksInput && popup->State() == ui::Visibility::Hiding;
    };
    Until([&] { return std::ranges::none_of(scenes::Roots(), hiding); });

    std::optional<WalkEnd> end;
    for (float time = 0; !end && time < seconds; time += kFrame) end = takeStep();
    Stick({0, 0});
    return end.value_or(WalkEnd::TimedOut);
}

}  // namespace harness
