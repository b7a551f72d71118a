#include "content/find/ToyTown.h"

#include "content/find/ToyTownPlan.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameMode.h"

namespace content {
namespace {

constexpr float kStartPitch = 13;  ///< Low enough to take in the castle and the rooftops.

void BuildToyTown() {
    using namespace town;
    // The sun stands over the sea, so that it lights the fronts that the player first sees.
    RenderSettings& light = RenderSettings::Current();
    light.sun = {.direction = {0.3f, -0.72f, -0.62f}, .color = {0.34f, 0.31f, 0.24f}};
    light.ambient = {.sky = {0.76f, 0.78f, 0.83f}, .ground = {0.78f, 0.75f, 0.76f}};

    FindKit kit(1, {0, 0, 44});
    kit.LookUpAtStart(kStartPitch);
    Town town(kit);
    for (const auto add : {AddLand, AddSquare, AddStreets, AddCastle, AddFarm, AddPark, AddGardens, AddFairground,
                           AddRailway, AddHarbour, AddBeach, AddSky}) {
        add(town);
    }
    town.map.Enclose(kRoom);
    kit.Finish(kRoom);
}

}  // namespace

void RegisterToyTown() {
    scenes::Register(ToString(game::GameMode::FindTheBrainrot1), {.build = BuildToyTown});
}

}  // namespace content
