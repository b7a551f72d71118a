#include "game/monetization/MonetizationTest.h"

#include <fstream>

#include "content/monetization/Monetization.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "services/Providers.h"

namespace test {

using namespace engine;

namespace {

Object* FindActive(const std::vector<Object*>& objects, const std::string& name) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (object->name == name) return object;
        if (Object* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

MonetizationTest::MonetizationTest() {
    remote = nlohmann::json::parse(std::ifstream(App().AssetPath("remote-config.ads.json")));
    options.remoteConfig = data.File("source.json");
}

void MonetizationTest::Launch() {
    std::ofstream(data.File("source.json")) << remote;
    Restart();
    App().wallClock = [this] { return Time::Now(Clock::Real) + _secondsAway; };
    for (const char* name : {"LoadingScene", "HomeScene", "Mode"}) scenes::Register(name, {.build = [] {}});
    content::StartMonetization(options);
    scenes::Load("LoadingScene");
}

void MonetizationTest::Boot(const std::string& scene) {
    Launch();
    Step(10);
    GoTo(scene);
}

void MonetizationTest::GoTo(const std::string& scene) {
    scenes::Load(scene);
    Step(2);
}

void MonetizationTest::LeaveAndReturn(float secondsAway) {
    run->SetPaused(true);
    _secondsAway += secondsAway;
    run->SetPaused(false);
    Step(2);
}

Object* MonetizationTest::Shown(const std::string& name) {
    return FindActive(scenes::Roots(), name);
}

void MonetizationTest::Tap(const std::string& name) {
    ASSERT_TRUE(Shown(name)) << name;
    const Vec2 point = ui::ScreenCentre(*Shown(name));
    input::PostTouch({0, input::TouchPhase::Down, point});
    input::PostTouch({0, input::TouchPhase::Up, point});
    Step(4);
}

services::HouseAdNetwork& MonetizationTest::Network() {
    return dynamic_cast<services::HouseAdNetwork&>(*services::TheProviders().ads);
}

std::string MonetizationTest::AdOnScreen() {
    const auto format = Network().FullScreenAd();
    return format ? NameOf(*format) : "none";
}

std::vector<nlohmann::json> MonetizationTest::Lines(const std::string& file) const {
    std::vector<nlohmann::json> lines;
    std::ifstream stream(data.File(file));
    for (std::string line; std::getline(stream, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<std::string> MonetizationTest::Events(const std::string& prefix) const {
    std::vector<std::string> events;
    for (const nlohmann::json& line : Lines("analytics.jsonl")) {
        const std::string name = line.value("event", "");
        if (name.starts_with(prefix)) events.push_back(name + "@" + line["parameters"].value("placement", ""));
    }
    return events;
}

}  // namespace test
