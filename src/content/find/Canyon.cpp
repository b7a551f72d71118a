/*
 * Registers a build function for one scene and lays out that scene's desert when the function
 * runs. It sets the light, makes one kit and one land builder on top of it, then passes the
 * builder by reference through nine area functions that share a signature. Those functions add to
 * the same map, so their pieces must keep clear of each other in world coordinates. The bots
 * follow, and the kit is finished last, once the pieces are in place.
 */
#include "content/find/Canyon.h"

#include "content/find/CanyonPlan.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameMode.h"

namespace content {
namespace {

using namespace canyon;

void LightLateAfternoon() {
    // Each assignment below replaces a whole group of the shared settings, so a member left out of
    // the braces falls back to its default instead of keeping its former value.
    RenderSettings& light = RenderSettings::Current();
    light.sun = {.direction = {0.62f, -0.52f, -0.58f}, .color = {0.38f, 0.31f, 0.18f}};
    light.ambient = {.sky = {0.78f, 0.75f, 0.78f}, .ground = {0.9f, 0.78f, 0.78f}};
    light.sky = {.zenith = Color::Hex(0x3f7fe0),
                 .horizon = Color::Hex(0xffd2a0),
                 .clouds = 12,
                 .cloudColor = Color::Hex(0xffe4d2),
                 .orb = Color::Hex(0xffe08a)};
}

void AddDesert(FindMapBuilder& land) {
    AddValley(land.map, kRoom, Patterned(kSand, Pattern::Checker, 11, Color::Hex(0xf3c679)),
              {.strata = {kRedRock.bands, kRedRock.top, 11}, .radius = 22, .heights = {36, 62}});
    // A boulder in the crack between two of the crags of the west wall, which held the player and buried the camera.
    AddButte(land.map, {{-172, 0, 49}, 6, 15, 6, 1}, kRedRock);
    constexpr int kFarMesas = 13;
    for (int i = 0; i < kFarMesas; ++i) {
        // 360 / 13 sets the mesas about 27.7 degrees apart, and the extra 14 degrees puts a hoodoo
        // about halfway between two of them. With a wobble of 0 a mesa stands 430 out, well beyond
        // the room's corners at about 247. The same wobble moves a mesa outwards and enlarges it.
        const float yaw = 360.f * i / kFarMesas, wobble = Wobble(i * 3);
        land.map.Prop("mesa", YawDirection(yaw) * (430 + 220 * wobble), yaw * 5, 2.6f + 1.6f * wobble);
        land.map.Prop("hoodoo", YawDirection(yaw + 14) * (320 + 40 * wobble), yaw, 3.5f - wobble);
    }
    land.map.Animated("balloon", {-120, 88, -250}, 0, 1.6f);

    land.Trail({{0, 0, 60}, {0, 0, -14}}, kTrail);
    land.Trail({{10, 0, 48}, {62, 0, 46}, {84, 0, 62}}, kTrail);
    land.Trail({{-10, 0, 48}, {-62, 0, 50}, {-100, 0, 66}, {-122, 0, 68}, {-116, 0, 100}}, kTrail);
    land.Trail({{0, 0, -12}, {52, 0, -22}, {70, 0, -52}, {84, 0, -96}}, kTrail);
    land.Trail({{0, 0, -12}, {-52, 0, -22}, {-66, 0, -52}, {-68, 0, -90}, {-100, 0, -96}}, kTrail);
    land.Trees({"cactus"}, {{18, 36},
                            {-17, -4},
                            {72, 20},
                            {96, 4},
                            {150, 28},
                            {70, -8},
                            {128, -76},
                            {-66, -12},
                            {-66, 40},
                            {-150, 78},
                            {-72, 152},
                            {-96, 156},
                            {66, 134},
                            {156, -70},
                            {72, -150},
                            {-152, -104},
                            {-34, -28}});
    // The second number of a pair is z, not height. The x also gives the turn: -16 becomes -144
    // degrees.
    for (const Vec2 at : {Vec2(-16, 30), Vec2(30, -30), Vec2(104, 34), Vec2(-104, 84), Vec2(150, -40), Vec2(68, 96)}) {
        land.details.SolidProp("cactus_round", {at.x, 0, at.y}, at.x * 9, 1.1f);
    }
    const std::vector<std::string> litter{"pebbles", "dry_grass", "dry_grass"};
    land.details.Scatter(litter, {{62, -92}, {165, 40}}, 0, 22, 1, 1.4f);
    land.details.Scatter(litter, {{-165, 52}, {-60, 165}}, 0, 16, 2, 1.4f);
    land.details.Scatter(litter, {{-165, -165}, {-60, -92}}, 0, 12, 3, 1.4f);
    land.details.Scatter(litter, {{-70, -38}, {62, 56}}, 0, 18, 4, 1.4f);
}

void BuildCanyon() {
    LightLateAfternoon();
    FindKit kit(2, kStart);
    kit.LookUpAtStart();
    FindMapBuilder land(kit, "DustyCanyon");
    for (const auto add :
         {AddDesert, AddStreet, AddOutskirts, AddMesas, AddMine, AddOasis, AddBoneyard, AddPyramid, AddRuins}) {
        add(land);
    }
    kit.Bot({{70, 0, -70}, {66, 0, -20}, {120, 0, 10}, {130, 0, -90}});
    kit.Bot({{-40, 0, -24}, {-66, 0, -56}, {-66, 0, -88}, {-110, 0, -94}});
    kit.Bot({{-110, 0, 62}, {-150, 0, 66}, {-146, 0, 96}});
    kit.Finish(kRoom);
}

}  // namespace

// Hands over the build function without calling it, so registering the map builds nothing. The key
// comes from the mode itself and follows it if its string changes.
void RegisterCanyon() {
    scenes::Register(ToString(game::GameMode::FindTheBrainrot2), {.build = BuildCanyon});
}

}  // namespace content
