#include "playtest/Reports.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "harness/World.h"

namespace playtest {
namespace {

using namespace harness;

Json Coordinates(Vec3 place) {
    return {Rounded(place.x), Rounded(place.y), Rounded(place.z)};
}

Json AdReport() {
    const std::optional<services::AdFormat> ad = FullScreenAd();
    return ad ? Json(NameOf(*ad)) : Json();
}

}  // namespace

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

Json StateReport() {
    return {{"scene", scenes::ActiveName()},
            {"timeScale", Rounded(Time::Scale())},
            {"popups", OpenPopups()},
            {"ad", AdReport()},
            {"faults", FaultCount()}};
}

Json FindReport(const std::string& target) {
    Json objects = Json::array();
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
