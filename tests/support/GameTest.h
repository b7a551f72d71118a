#pragma once

#include <gmock/gmock.h>

#include "game/core/GameMode.h"
#include "harness/Harness.h"
#include "harness/World.h"
#include "support/EngineTest.h"

namespace test {

using namespace harness;

/// The real game on an empty data folder, about to show its loading screen. Play it with the members of `Harness`, and
/// look at it with the functions of harness/Target.h and harness/World.h:
///
///     Play(GameMode::DontWakeBrainrot);
///     ASSERT_EQ(Walk("#ProtectButton"), WalkEnd::Popup);
///     UntilPopup("ProtectPopup");
///     Tap("ProtectPopup/coinButton");
class GameTest : public FaultCheckedTest, protected Harness {
protected:
    /// The shipped remote values, with those of a JSON object in place of the ones of the same keys.
    static std::string ShippedValuesWith(const std::string& json);
    void RestartWithRemoteValues(const std::string& json);

    /// Sits through the loading screen, and the ad that may come with it.
    void ReachHome();
    /// From the loading or the home screen into a mode, through its card.
    void Play(game::GameMode mode);
    /// From a mode to the home screen, through the bar.
    void GoHome();
    /// Waits for a full-screen ad, watches it to its end and closes it.
    void WatchAd();
    /// Taps a button of the bars once it shows, and waits for the popup that it opens.
    void OpenFromBar(const std::string& button, const std::string& popup);

    /// The texts shown on or under the best match.
    static std::vector<std::string> Texts(std::string_view target) { return TextsOf(Find(target)); }

private:
    void UntilScenePastAds(const std::string& name);
};

}  // namespace test
