/*
 * Tries the test harness itself on small set-up situations: finding objects, tapping, walking, and
 * restarting with and without a kill. Each test first brings the game to a known state, then makes
 * the same calls that the playthroughs rely on. Refusals are checked as closely as successes,
 * through a thrown Failure for a tap and through the returned WalkEnd for a walk.
 */
#include "content/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/world/player/ThirdPersonController.h"
#include "support/GameTest.h"

namespace {

using namespace test;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace kit = content::kit;

using HarnessTest = GameTest;

TEST_F(HarnessTest, FindsActiveObjectsInEveryWayAndTheNearestFirst) {
    Step();
    Object::Create("Hero", {40, 0, 0}).tag = "Player";
    Object& shelf = Object::Create("Shelf");
    Object& far = shelf.AddChild("Jar");
    Object& near = shelf.AddChild("Jar (2)", {30, 0, 0});
    shelf.AddChild("Jar", {40, 0, 0}).SetActive(false);
    far.Add<ui::CanvasGroup>();
    far.tag = "Empty";

    // Distance is measured from the player at x = 40, so the jar at 30 (10 away) comes before the
    // one at 0 (40 away), although it was added later. The inactive jar stands right on the player
    // and is still left out.
    const std::pair<std::string, std::vector<Object*>> cases[] = {
        {"Jar", {&near, &far}}, {"Shelf/Jar", {&near, &far}}, {"Jar (2)", {&near}},
        {"elf/Jar", {}},        {"@Empty", {&far}},           {"$" + std::to_string(near.Id()), {&near}},
    };
    for (const auto& [target, matches] : cases) EXPECT_EQ(FindAll(target), matches) << target;
    EXPECT_THAT(FindAll("#CanvasGroup"), testing::Contains(&far));
}

TEST_F(HarnessTest, TapsOnlyWhatAFingerWouldReach) {
    ReachHome();
    const ui::Canvas& canvas = kit::ScreenCanvas(Object::Create("Buttons"), 3000);
    int clicks = 0;
    kit::ConfirmButton(canvas, "inside", kit::Sized({300, 120}), "Go").button.onClick.Connect(canvas, [&] {
        ++clicks;
    });
    kit::ConfirmButton(canvas, "outside", kit::At(kit::kLeft, {-900, 0}, {300, 120}), "Go");
    Step();

    Tap("inside");
    EXPECT_THAT([&] { Tap("outside"); }, ThrowsMessage<Failure>(HasSubstr("off screen")));
    OpenSamplePopup("WarningPopup");
    UntilPopup("WarningPopup");
    EXPECT_THAT([&] { Tap("inside"); }, ThrowsMessage<Failure>(HasSubstr("covered by WarningPopup")));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HarnessTest, WalksAroundWallsAndOverWhatTheMeshLacksUntilAPopupStopsIt) {
    ReachHome();
    scenes::Load("DontWakeBrainrot");
    Wait(1);
    const Object& player = RequirePlayer().GetObject();
    const Vec3 home = player.Position(), street = home + Vec3(25, 0, -35);
    Look(70, 20);
    ASSERT_EQ(Walk(street, 5), WalkEnd::Arrived);
    EXPECT_LT(Distance(player.Position(), street), 4);

    // Added only after the scene has loaded, and long in z, so that the way on leads over it.
    Object::Create("Hurdle", street + Vec3(15, 0, 0)).Add<BoxCollider>(Vec3(1, 5, 200));
    EXPECT_EQ(Walk(street + Vec3(35, 0, 0), 5), WalkEnd::Arrived);
    // A point 200 up cannot be walked to, so this walk can end only by its time limit.
    EXPECT_EQ(Walk(player.Position() + kUp * 200.f, 1), WalkEnd::TimedOut);

    // Scheduled beforehand, because Walk returns only once the walk has ended.
    After(player, 0.2f, [] { OpenSamplePopup("WarningPopup"); });
    EXPECT_EQ(Walk(home), WalkEnd::Popup);
    Back();
    EXPECT_EQ(Walk(home, 10), WalkEnd::Arrived);
}

TEST_F(HarnessTest, AKillLosesWhatARestartKeeps) {
    Preferences::SetInt("kept", 1);
    Restart();
    Preferences::SetInt("lost", 1);
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_EQ(Preferences::GetInt("lost"), 0);
}

}  // namespace
