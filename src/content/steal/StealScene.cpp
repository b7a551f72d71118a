/*
 * Registers the main mode's scene and builds it when its builder is run. BuildStealScene makes the
 * manager first, since the play rig and the bases are given it, then the map, the bases, the play
 * area and the cast. The navigation mesh is baked at the very end, over all that has been put up.
 */
#include "content/steal/StealScene.h"

#include "content/kit/Kit.h"
#include "content/steal/StealCast.h"
#include "content/steal/StealLayout.h"
#include "content/steal/StealMap.h"
#include "content/world/Defences.h"
#include "content/world/MapBuilder.h"
#include "content/world/ModeGate.h"
#include "content/world/PlayScene.h"
#include "content/world/Weather.h"
#include "game/modes/steal/DontWeakBrainrotManager.h"
#include "game/world/GameController.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/controls/CameraLook.h"

namespace content {
namespace {

using namespace game;
using namespace steal;

/// A hoarding at the far end of the play area.
ui::Text& AddCountdownSign(MapBuilder& signs, const char* name, float x, RarityBrainRoot rarity) {
    // Behind the hedge at the arena's end and above it: the board's lower edge is 8 over the
    // ground, the hedge's top about 4.
    const Vec3 centre = steal::At(x, kArenaEnd - 6) + kUp * 19.f;
    const Color color = StyleOf(rarity).color;
    for (const float side : {-22.f, 22.f}) {
        signs.Decor({.position = centre + Vec3(side, -12, -1), .size = {2.5f, 16, 2}, .color = Color::Hex(0x9a6238)});
    }
    signs.Decor({.position = centre, .size = {60, 22, 2}, .color = color});
    // Smaller than the board by 2 on each side, which leaves a frame in the rarity's colour, and
    // 0.6 thicker, so that its face stands 0.3 proud. The text at 1.6 has to clear that face,
    // which lies at 1.3.
    signs.Decor({.position = centre, .size = {56, 18, 2.6f}, .color = kit::kInk, .bevel = 0});
    ui::Text& label = kit::Sign(signs.root, name, centre + kForward * 1.6f, "", kClear,
                                {.size = {600, 190}, .width = 54, .range = 500, .faceCamera = false});
    // A sign faces -z unless turned, as those on the gates do, while this one is read from the
    // street. The turn goes to the label's parent.
    label.GetObject().Parent()->SetYaw(180);
    label.size = 76;
    label.color = Lerp(color, kWhite, 0.35f);
    return label;
}

PlayAreaController& AddPlayArea() {
    MapBuilder root(Object::Create("PlayArea"));
    auto& area = root.root.Add<PlayAreaController>();
    area.floor = root.root.AddChild("floor");
    // The two points are opposite corners of a rectangle 168 by 110, which stays 16 inside the
    // arena's sides, 18 short of its end and 19 short of the warning strip.
    area.pointA = root.root.AddChild("pointA", steal::At(-84, -118));
    area.pointB = root.root.AddChild("pointB", steal::At(84, -8));
    area.amountBrainRoot = 24;
    area._timeSpawnLegendary = 150;
    area._timeSpawnMythic = 420;
    // The boards are 60 wide, so 34 either side of the middle leaves 8 between them.
    area._tmpTextForSpawnLegendary = AddCountdownSign(root, "legendarySign", 34, RarityBrainRoot::LEGENDARY);
    area._tmpTextForSpawnMythic = AddCountdownSign(root, "mythicSign", -34, RarityBrainRoot::MYTHIC);
    return area;
}

void BuildStealScene() {
    auto& manager = Object::Create("DontWeakBrainrotManager").Add<DontWeakBrainrotManager>();
    manager.stoleBrainrotWarningSound = AudioClip("stolen_warning");
    // Must come before the camera is looked up below, where the result is used without a check.
    AddPlayRig(manager, GameController::playerPositionBegin, "music_steal");
    // Flat enough to keep the signs and the gates below the coin counter.
    scenes::Find<CameraLook>()->startPitch = 18;
    Scenery& ground = AddMap();
    AddWeather(ground, kHardFrost);
    // The bases come in the order of their ids and the player's is 0, so the front one is the
    // player's; the rivals get no defences here.
    AddBaseDefences(*AddBases(manager, steal::kPlayerGate, steal::kRivalBases).front());
    manager.playAreaController = AddPlayArea();
    AddModeGate(steal::At(kTownHalfWidth - 10, 36), -90, GameMode::EscapeTsunamiForBrainrots);
    AddCast();
    AddAttractions();
    // Nothing that paths must lead round or onto may be added after this.
    BakeNavigation(kRoom);
}

}  // namespace

void RegisterStealScene() {
    scenes::Register(ToString(GameMode::DontWakeBrainrot), {.build = BuildStealScene});
}

}  // namespace content
