/*
 * Builds what defends a base: a laser barrier in the gate and two pads in the front corners. Each
 * part is a child of the base's object with its own MapBuilder, and carries the game component
 * that runs it. The barrier's lock and sign and the lock pad are also stored in the
 * BaseController, so AddBaseDefences should run once for a base.
 */
#include "content/world/Defences.h"

#include "content/kit/Kit.h"
#include "content/world/Bases.h"
#include "content/world/Effects.h"
#include "content/world/MapBuilder.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "game/world/GameController.h"
#include "game/world/base/BaseDefences.h"

namespace content {
namespace {

using namespace game;

constexpr int kLockMinutes = 2;

/// In the front corners, where nobody steps on them in passing.
const Vec3 kPadPlace{22.5f, 0, 5};
constexpr float kPadWidth = 6.5f;
constexpr float kBarrierHeight = 14;
constexpr Color kLaser = Color::Hex(0xff2e4d);

template <class Pad>
Pad& AddPad(Object& base, const char* name, float side, const char* icon, Color color, int time) {
    // `side` is 1 or -1 and mirrors the pad across the middle of the base, to x 22.5 or -22.5.
    MapBuilder pad(base.AddChild(name, kPadPlace * Vec3(side, 1, 1)));
    const auto layer = [&](float share, float height, Color shade, bool glow) {
        const Vec3 size{kPadWidth * share, height, kPadWidth * share};
        // The layers share one centre, so each narrower one must be higher than the last to show:
        // 0.5, 0.7, then 0.8.
        pad.Decor({.form = Form::Cylinder, .size = size, .color = shade, .sides = 16, .glow = glow});
    };
    layer(1, 0.5f, kit::kInk, false);
    layer(0.88f, 0.7f, color, true);
    layer(0.5f, 0.8f, Lerp(color, kWhite, 0.7f), true);
    effects::Add(pad.root, "Glints", effects::Sparkles(color, {4.5f, 1, 4.5f}), kUp);
    // Narrower than the pad's 6.5, so touching its edge does not set it off. The centre at 1.5
    // puts the foot of the trigger on the ground.
    pad.root.Add<BoxCollider>(Vec3(4, 3, 4), Vec3(0, 1.5f, 0)).AsTrigger();

    const auto& sign = kit::WorldCanvas(pad.root, "Sign", {0, 8, 0}, {.size = {340, 290}, .width = 7, .range = 140});
    kit::Icon(sign, "icon", kit::TopStrip(190), icon);
    auto& component = pad.root.Add<Pad>();
    component.time = time;
    component.contentText =
        kit::Label(kit::Card(sign, "card", kit::BottomStrip(104), color), "contentText", kit::Fill(16), "", {60});
    return component;
}

void AddBarrier(BaseController& base) {
    MapBuilder barrier(base.GetObject().AddChild("LaserBarrier"));
    // Six beams, from 1.4 up to 13.4.
    for (float y = 1.4f; y < kBarrierHeight; y += 2.4f) {
        const auto beam = [&](float thickness, Color color, float depth) {
            const Vec3 size{base::kGateWidth, thickness, depth};
            barrier.Decor({.position = kUp * y, .size = size, .color = color, .bevel = 0, .glow = true});
        };
        beam(0.7f, kLaser, 0.3f);
        // The pale core is thinner but deeper than the red beam, so it shows 0.05 in front of it
        // on both faces.
        beam(0.16f, Color::Hex(0xffe3e8), 0.4f);
    }
    effects::Add(barrier.root, "Sparks", effects::Sparkles(kLaser, {base::kGateWidth, kBarrierHeight, 1}),
                 kUp * (kBarrierHeight / 2));

    auto& lock = barrier.root.Add<LazeLock>();
    lock.obstacle = barrier.root.Add<NavObstacle>();
    lock.obstacle->size = {base::kGateWidth + 4, kBarrierHeight, 3};
    // Sunk by 2, so the obstacle spans -2 to 12 and cuts through the ground level instead of just
    // resting on it.
    lock.obstacle->centre = kUp * (kBarrierHeight / 2 - 2);
    base._lazeLock = lock;

    const auto& sign = kit::WorldCanvas(barrier.root, "Sign", {0, 7, 0}, {.size = {400, 160}, .width = 9});
    auto& spot = barrier.root.Add<YellowSpotController>();
    spot.LockedText = kit::Label(kit::Plate(sign, "plate", kit::TopStrip(110), kit::kInk), "LockedText", kit::Fill(12),
                                 "LOCKED", {80, kit::kGoldText});
    spot.TimerText = kit::Label(sign, "TimerText", kit::BottomStrip(50), "");
    base._yellowSpotControllers.emplace_back(spot);
    // Comes last, once everything is linked up: the barrier starts switched off.
    barrier.root.SetActive(false);
}

}  // namespace

void AddBaseDefences(BaseController& base) {
    AddBarrier(base);
    Object& root = base.GetObject();
    // The time is in minutes for this pad, but in seconds for the shield pad below.
    base._lockBaseButton = AddPad<LockBaseButton>(root, "LockPad", 1, "base_lock", kit::kRed, kLockMinutes);
    AddPad<ProtectButton>(root, "ProtectPad", -1, "shield", kit::kTeal, GameController::kOfferedShieldSeconds);
}

}  // namespace content
