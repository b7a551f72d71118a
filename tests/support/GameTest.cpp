/*
 * Moves the real game between scenes by tapping what a player would tap. Changes of scene end in
 * UntilScenePastAds, which closes the full-screen ads that come up on the way, so that callers
 * need not expect them.
 */
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameConstants.h"
#include "services/local/HouseAdNetwork.h"
#include "support/Files.h"

namespace test {

std::string GameTest::ShippedValuesWith(const std::string& json) {
    auto values = nlohmann::json::parse(ReadFile(App().AssetPath("remote-config.json")));
    // Replaces whole top-level values: an object given here is not merged with the shipped object
    // of the same key.
    values.update(nlohmann::json::parse(json));
    return values.dump();
}

void GameTest::RestartWithRemoteValues(const std::string& json) {
    settings.game.remoteConfig = DataFolder() + "/remote-values.json";
    // The file has to be written before the restart, which begins the run that reads it.
    WriteFile(settings.game.remoteConfig, ShippedValuesWith(json));
    Restart();
}

void GameTest::ReachHome() {
    UntilScenePastAds(game::GameConstants::HOME_SCENE);
}

void GameTest::Play(game::GameMode mode) {
    const std::string name = ToString(mode);
    ReachHome();
    UntilVisible(name + "/btnSelect");
    Tap(name + "/btnSelect");
    UntilScenePastAds(name);
}

void GameTest::GoHome() {
    UntilVisible("homeButton");
    Tap("homeButton");
    ReachHome();
}

void GameTest::WatchAd() {
    Until([] { return FullScreenAd().has_value(); }, kPatience, "a full-screen ad");
    // Only a rewarded ad is sat out before its close button is looked for.
    if (FullScreenAd() == services::AdFormat::Rewarded) Wait(services::HouseAdNetwork::kRewardSeconds + 0.1f);
    UntilVisible("adClose");
    Tap("adClose");
    Step(2);
}

void GameTest::OpenFromBar(const std::string& button, const std::string& popup) {
    UntilVisible(button);
    Tap(button);
    UntilPopup(popup);
}

void GameTest::UntilScenePastAds(const std::string& name) {
    // An ad may come before the scene or over it, and another may follow, so both conditions are
    // checked again after each one.
    while (scenes::ActiveName() != name || FullScreenAd()) {
        Until([&] { return scenes::ActiveName() == name || FullScreenAd(); }, kPatience, "the scene " + name);
        if (FullScreenAd()) WatchAd();
    }
    UntilScene(name);
}

}  // namespace test
