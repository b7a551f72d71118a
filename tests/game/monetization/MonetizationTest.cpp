/*
 * Runs the monetization code on empty scenes, with a wall clock and remote values that the test
 * controls. Launch writes the values to a file, restarts and starts the services. Boot then steps
 * until they are up and enters a scene. The remaining helpers act on that run or read back what it
 * shows and logs.
 */
#include "game/monetization/MonetizationTest.h"

#include "content/monetization/Monetization.h"
#include "engine/scene/Scenes.h"
#include "harness/Target.h"
#include "services/Providers.h"
#include "support/Files.h"

namespace test {

using namespace engine;

MonetizationTest::MonetizationTest() {
    remote = nlohmann::json::parse(ReadFile(App().AssetPath("remote-config.ads.json")));
    options.remoteConfig = data.File("source.json");
}

void MonetizationTest::Launch() {
    // Written before the services start, since they fetch this file. Later edits to `remote` wait
    // for the next Launch.
    WriteFile(data.File("source.json"), remote.dump());
    Restart();
    // Real frame time plus the time spent away, which lets a test skip ten minutes without running
    // their frames. The sum is kept across launches.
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
    // Added while paused, so the game reads one time on leaving and a later one on return.
    _secondsAway += secondsAway;
    run->SetPaused(false);
    Step(2);
}

Object* MonetizationTest::Shown(const std::string& name) {
    const std::vector<Object*> matches = harness::FindAll(name);
    return matches.empty() ? nullptr : matches.front();
}

void MonetizationTest::Tap(const std::string& name) {
    // A failed assertion leaves only this helper, before the null object is used. The calling test
    // goes on.
    ASSERT_TRUE(Shown(name)) << name;
    TouchTest::Tap(ui::ScreenCentre(*Shown(name)));
    Step(2);
}

services::HouseAdNetwork& MonetizationTest::Network() {
    // Throws std::bad_cast if the ads provider is not the house network.
    return dynamic_cast<services::HouseAdNetwork&>(*services::TheProviders().ads);
}

std::string MonetizationTest::AdOnScreen() {
    const auto format = Network().FullScreenAd();
    return format ? NameOf(*format) : "none";
}

std::vector<nlohmann::json> MonetizationTest::Lines(const std::string& file) const {
    std::vector<nlohmann::json> lines;
    for (const std::string& line : ReadLines(data.File(file))) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<std::string> MonetizationTest::Events(const std::string& prefix) const {
    std::vector<std::string> events;
    for (const nlohmann::json& line : Lines("analytics.jsonl")) {
        const std::string name = line.value("event", "");
        // A matching line must have "parameters". An event without a placement ends in a bare "@".
        if (name.starts_with(prefix)) events.push_back(name + "@" + line["parameters"].value("placement", ""));
    }
    return events;
}

}  // namespace test
