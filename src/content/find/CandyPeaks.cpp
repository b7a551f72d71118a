/*
 * Registers the scene of the third find map and builds it on demand. The build sets the light
 * first, makes one kit with one builder on top of it, and hands that builder to each part in turn,
 * so all parts add to the same map. The snowfield, far peaks and paths are laid here, while the
 * other parts come from functions declared in the plan. The bots follow, and the kit is finished
 * last with the bounds of the room.
 */
#include "content/find/CandyPeaks.h"

#include "content/find/CandyPeaksPlan.h"
#include "content/world/Effects.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameMode.h"

namespace content {
namespace {

using namespace candy;

void LightWinterMorning() {
    RenderSettings& light = RenderSettings::Current();
    light.sun = {.direction = {-0.5f, -0.62f, -0.6f}, .color = {0.32f, 0.28f, 0.2f}};
    light.ambient = {.sky = {0.77f, 0.79f, 0.87f}, .ground = {0.78f, 0.75f, 0.84f}};
    light.sky = {.zenith = Color::Hex(0x6a78f2),
                 .horizon = Color::Hex(0xffd3ec),
                 .clouds = 20,
                 .cloudColor = Color::Hex(0xffe6f6),
                 .stars = 60};
    // This runs before the builder is made, so the snow hangs on an object of its own and not on
    // the map's root.
    effects::Add(Object::Create("Snowfall"), "Snow",
                 effects::Weather("snowflake", {1, -6, 0}, {0.4f, 0.8f}, {kWhite}, 90))
        .Play();
}

void AddSnowfield(FindMapBuilder& land) {
    const Strata gateau{{kChocolate, Color::Hex(0xffe9c9), Color::Hex(0xa8643c), kPink}, kSnow, 9};
    AddValley(land.map, kRoom, Patterned(kSnow, Pattern::Checker, 10, Color::Hex(0xe2edfd)),
              {.strata = gateau, .radius = 20, .heights = {31, 46}, .flare = 7});
    constexpr int kFarPeaks = 15;
    for (int i = 0; i < kFarPeaks; ++i) {
        // One wobble sets both the distance and the size of a peak. The peaks stand 24 degrees
        // apart and are placed from 450 outwards, the pines from 305; the room's corners are only
        // about 247 from the middle.
        const float yaw = 360.f * i / kFarPeaks, wobble = Wobble(i * 2);
        land.map.Prop(i % 2 ? "mountain_berry" : "mountain_mint", YawDirection(yaw) * (450 + 170 * wobble), yaw + 20,
                      1.7f + 0.9f * wobble);
        for (const float turn : {4.f, 16.f}) {
            land.map.Prop("pine", YawDirection(yaw + turn) * (305 + turn * wobble), yaw, 2.6f + wobble);
        }
    }
    // The path ends at the pad of the Jam Cellar teleport, so the two have to move together. The
    // branches below start from its second and third points.
    land.Trail({{0, 0, 68},
                {0, 0, 52},
                {-44, 0, 40},
                {-72, 0, 16},
                {-104, 0, -8},
                {-112, 0, -60},
                {-96, 0, -124},
                {-40, 0, -150},
                {6, 0, -152}},
               Color::Hex(0xffc4e0));
    land.Trail({{0, 0, 52}, {44, 0, 46}, {72, 0, 40}}, Color::Hex(0xffc4e0));
    land.Trail({{-44, 0, 40}, {-100, 0, 42}, {-120, 0, 54}}, Color::Hex(0xffc4e0));
    land.Trees({"pine_snowy"}, {{74, 78},
                                {-74, 66},
                                {78, 4},
                                {92, -112},
                                {100, -150},
                                {126, -158},
                                {156, 96},
                                {152, 118},
                                {-76, 132},
                                {-70, 154},
                                {70, 134},
                                {-158, 42},
                                {-66, -156},
                                {-34, 164},
                                {34, 164}});
    land.details.Scatter({"sprinkles"}, {{-165, -165}, {-86, 50}}, 0, 18, 1, 1.3f);
    land.details.Scatter({"sprinkles"}, {{66, 88}, {165, 165}}, 0, 8, 2, 1.3f);
    land.details.Scatter({"sprinkles"}, {{-80, 34}, {70, 62}}, 0, 8, 3, 1.3f);
}

void BuildCandyPeaks() {
    LightWinterMorning();
    FindKit kit(3, kStart);
    kit.LookUpAtStart();
    FindMapBuilder land(kit, "CandyPeaks");
    // Each entry needs the same signature, or the list has no common type to deduce.
    for (const auto add : {AddSnowfield, AddVillage, AddCake, AddFloatingSweets, AddLake, AddGlacier, AddLollipopWood,
                           AddChocolateMaze, AddPresents}) {
        add(land);
    }
    // These are points of the long trail above. The middle one is listed twice, so that a round of
    // the list comes back the way it went.
    kit.Bot({{-104, 0, -8}, {-112, 0, -60}, {-96, 0, -124}, {-112, 0, -60}});
    kit.Bot({{90, 0, 50}, {120, 0, 36}, {148, 0, 52}, {122, 0, 76}});
    kit.Bot({{94, 0, -30}, {94, 0, -90}, {70, 0, -130}, {94, 0, -90}});
    kit.Finish(kRoom);
}

}  // namespace

void RegisterCandyPeaks() {
    scenes::Register(ToString(game::GameMode::FindTheBrainrot3), {.build = BuildCandyPeaks});
}

}  // namespace content
