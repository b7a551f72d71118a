/*
 * Builds the JSON that scripts read about the game, from what the harness finds in the active
 * scene. `StateReport` gathers the small reports above it, and `FindReport` lists the matches for
 * a target. Something absent becomes null or an empty list rather than an error, so both work in
 * any scene, and every key is present each time.
 */
#include "playtest/Reports.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/world/GameController.h"
#include "game/world/player/ThirdPersonController.h"
#include "harness/World.h"

namespace playtest {
namespace {

using namespace harness;

// Three plain numbers in braces become a JSON array; only pairs that begin with a string become an
// object.
Json Coordinates(Vec3 place) {
    return {Rounded(place.x), Rounded(place.y), Rounded(place.z)};
}

Json AdReport() {
    const std::optional<services::AdFormat> ad = FullScreenAd();
    return ad ? Json(NameOf(*ad)) : Json();
}

Json PlayerReport() {
    const auto* player = scenes::Find<game::ThirdPersonController>();
    if (!player) return nullptr;
    return {{"position", Coordinates(player->Position())},
            {"moveSpeed", Rounded(player->moveSpeed)},
            {"carrying", player->IsCarrying()},
            {"stunned", player->IsStunned()},
            {"shield", player->TimeUseShield()}};
}

Json SlotsReport() {
    // Starts as an array, so that no filled slots give [] and not null.
    Json slots = Json::array();
    for (const game::SaveDataSlot& slot : FilledSlots()) {
        slots.push_back({{"floor", slot.IdFloor},
                         {"slot", slot.IdSlot},
                         {"id", slot.IdBrainRot},
                         {"source", slot.IndexSource},
                         {"level", slot.Level},
                         {"coins", slot.Coins}});
    }
    return slots;
}

}  // namespace

Json Rounded(double value) {
    const double rounded = std::round(value * 100) / 100;
    // Whole results are written as integers: 3.001 becomes 3, not 3.0, and 2.346 becomes 2.35.
    // This also turns a negative zero into 0.
    return rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

Json StateReport() {
    return {{"scene", scenes::ActiveName()},
            {"timeScale", Rounded(Time::Scale())},
            {"coins", game::GameController::Instance() ? Json(Coins()) : Json()},
            {"popups", OpenPopups()},
            {"ad", AdReport()},
            {"faults", FaultCount()},
            {"player", PlayerReport()},
            {"slots", SlotsReport()}};
}

Json FindReport(const std::string& target) {
    Json objects = Json::array();
    // No match leaves the list empty, where `Find` would throw. The order is that of `FindAll`,
    // best match first.
    for (const Object* object : FindAll(target)) {
        const std::optional<Vec2> pixel = PixelOf(*object);
        objects.push_back({{"id", object->Id()},
                           {"path", object->Path()},
                           {"position", Coordinates(PlaceOf(*object))},
                           {"pixel", pixel ? Json{Rounded(pixel->x), Rounded(pixel->y)} : Json()},
                           {"texts", TextsOf(*object)}});
    }
    return {{"objects", objects}};
}

}  // namespace playtest
