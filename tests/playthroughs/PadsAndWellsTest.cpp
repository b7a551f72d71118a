/*
 * Checks what the player meets by stepping on things in the steal map: the shield pad, the lock
 * pad and the wishing wells. Stepping on a pad opens its popup, while a well is worked through
 * buttons that show or hide with its state: locked, being fed, or holding a prize. Both pads and
 * wells are paid for in coins, ads or brainrots, and the tests check that each payment is asked
 * for and counted exactly once. The wells are also followed across restarts.
 */
#include "content/steal/StealLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/world/base/BaseDefences.h"
#include "game/world/base/WishController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/tutorial/LineDirectionSystem.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using content::steal::At;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Pads : public StealTest {};

TEST_F(Pads, TheShieldIsRefusedToThePoorPaidForOnceAndCountedDown) {
    PlayAlone();
    // One coin short of the price of 150. Adding 851 later makes 1000, and a single payment leaves
    // 850; a second one would leave 700.
    AddCoins(149 - Coins());
    // The popup opened by the pad is what ends the walk, so the walk does not count as arrived.
    ASSERT_EQ(Walk("#ProtectButton"), WalkEnd::Popup);
    UntilPopup("ProtectPopup");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ProtectPopup/coinButton");
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), ElementsAre("No Have Coins to Buy Protect you"));
    EXPECT_EQ(RequirePlayer().TimeUseShield(), 0);

    AddCoins(851);
    const Ref<ui::Button> buy = Find("ProtectPopup/coinButton").Require<ui::Button>();
    Tap(buy->GetObject());
    // A second press before the popup has gone, sent straight to the button. It must neither
    // charge again nor lengthen the 15 seconds.
    buy->onPointerUp.Emit();
    UntilGone("ProtectPopup");
    EXPECT_EQ(Coins(), 850);
    EXPECT_EQ(RequirePlayer().TimeUseShield(), 15);
    EXPECT_THAT(Texts("#ProtectButton"), ElementsAre("15s"));
    WaitPastOffers(15);
    EXPECT_THAT(Texts("#ProtectButton"), ElementsAre("Protect"));

    // Switched on and off within one frame, the shield must leave the pad with its plain label and
    // no countdown.
    bus::Publish(Events::ActiveSlapProtectEvent{});
    bus::Publish(Events::DisActiveSlapProtectEvent{});
    EXPECT_THAT(Texts("#ProtectButton"), ElementsAre("Protect"));
}

TEST_F(Pads, TheLockPadArmsAgainASecondAfterItIsLeftAndAnAdLocksForNothing) {
    PlayAlone();
    const Vec3 pad = Find("#LockBaseButton").Position(), away = RequirePlayer().Position();
    // Steps off the pad for the given time and back on, then tells whether a popup has opened. An
    // earlier popup must be closed first, or it would be counted.
    const auto opensAfter = [&](float seconds) {
        Warp(away);
        Wait(seconds);
        Warp(pad);
        Wait(0.1f);
        return !OpenPopups().empty();
    };
    ASSERT_TRUE(opensAfter(0.1f));
    UntilPopup("LockBasePopup");
    Tap("LockBasePopup/closeButton");
    UntilGone("LockBasePopup");
    EXPECT_FALSE(IsVisible("#LazeLock"));
    // Half a second away is too short for the pad to arm again. The next try leaves it anew and
    // stays away for 1.1 seconds, just over the second it needs.
    EXPECT_FALSE(opensAfter(0.5f));
    ASSERT_TRUE(opensAfter(1.1f));

    const int64_t balance = Coins();
    UntilPopup("LockBasePopup");
    Tap("LockBasePopup/freeButton");
    WatchAd();
    EXPECT_TRUE(IsVisible("#LazeLock"));
    EXPECT_EQ(Coins(), balance);
}

class Wells : public StealTest {
protected:
    // Needs an unlocked well and a player with free hands. It brings one brainrot to the mat,
    // where the well's drop button can be used, so the count rises by one.
    void Feed() {
        Steal(SpawnBrainrot(At(40, 0)));
        Walk("GoldWell/Mat");
        Tap("GoldWell/dropButton");
    }
};

TEST_F(Wells, OneIsUnlockedByAdsFedAcrossARestartAndItsPrizeTakenHome) {
    PlayAlone();
    Walk("GoldWell/Mat");
    EXPECT_THAT(Texts("GoldWell/Sign"), ElementsAre("Wishing Well Gold", "0/3"));
    // The number of ads watched is read before each one, so 2/2 is never shown: the second ad
    // removes the unlock button.
    for (const char* watched : {"0/2", "1/2"}) {
        EXPECT_FALSE(IsVisible("GoldWell/dropButton"));
        EXPECT_THAT(Texts("GoldWell/unlockButton"), UnorderedElementsAre("Unlock", watched));
        Tap("GoldWell/unlockButton");
        WatchAd();
    }
    EXPECT_FALSE(IsVisible("GoldWell/unlockButton"));

    Feed();
    EXPECT_FALSE(RequirePlayer().IsCarrying());
    EXPECT_FALSE(IsVisible("dropButton")) << "neither the well's nor the button bar's";
    EXPECT_EQ(RequirePlayer().moveSpeed, ThirdPersonController::kWalkingSpeed);

    Restart();
    PlayAlone();
    Walk("GoldWell/Mat");
    // Pressed with empty hands, which must give a toast and leave the count alone. The next
    // feeding therefore makes 2/3, with the first one remembered across the restart.
    Tap("GoldWell/dropButton");
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), ElementsAre("No Have Brainzot to drop"));
    UntilGone("ToastPopup");
    Feed();
    EXPECT_THAT(Texts("GoldWell/processText"), ElementsAre("2/3"));
    EXPECT_FLOAT_EQ(Find("GoldWell/processImage").Require<ui::Image>().fillAmount, 2 / 3.f);
    // Each well keeps its own count, so feeding the gold one leaves this one at 0.
    EXPECT_EQ(Find("DiamondWell/processText").Require<ui::Text>().text, "0/4");
    // The third brainrot completes the well: the count goes back to 0/3, and the buttons are
    // hidden while the prize waits.
    Feed();
    EXPECT_THAT(Texts("GoldWell/processText"), ElementsAre("0/3"));
    EXPECT_FALSE(IsVisible("GoldWell/Buttons"));
    // The prize's ID and level, or a pair of zeros when the well holds none. Both are compared
    // after each restart, so a prize drawn afresh would be noticed.
    const auto prizeIn = [](const char* well) {
        const BrainRootController* prize = Find(well).GetInChildren<BrainRootController>();
        return prize ? std::pair(prize->Config().ID, prize->Level) : std::pair(0, 0);
    };
    const auto made = prizeIn("GoldWell");

    // Left behind, the same prize waits there again after each restart.
    for (int restart = 0; restart < 3; ++restart) {
        Restart();
        PlayAlone();
        EXPECT_EQ(prizeIn("GoldWell"), made);
    }
    Walk("GoldWell/Mat");
    Step(2);
    EXPECT_THAT(Texts("GoldWell/processText"), ElementsAre("0/3"));
    EXPECT_FALSE(IsVisible("GoldWell/Buttons"));
    Tap("GoldWell/stealButton");
    ASSERT_TRUE(RequirePlayer().IsCarrying());
    // Taking the prize frees the well at once, even before it has been carried home.
    EXPECT_TRUE(IsVisible("GoldWell/Buttons"));
    EXPECT_EQ(CarryHome().BrainRoot()->Config().Source, BrainRootSource::Gold);

    Restart();
    PlayAlone();
    Walk("GoldWell/Mat");
    Step(2);
    EXPECT_TRUE(IsVisible("GoldWell/Buttons")) << "once taken, it is gone";
    EXPECT_FALSE(IsVisible("GoldWell/stealButton"));
    EXPECT_THAT(Texts("GoldWell/processText"), ElementsAre("0/3"));
}

TEST_F(Wells, OneUnlockedUnderThePlayerTakesWhatTheyCarryAtOnce) {
    PlayAlone();
    Steal(SpawnBrainrot(At(40, 0)));
    // The brainrot is brought while the well is still locked. The player then stays on the mat
    // through both ads, so the drop button must appear without the mat being left and entered
    // again.
    Walk("GoldWell/Mat");
    for (int ad = 0; ad < 2; ++ad) {
        Tap("GoldWell/unlockButton");
        WatchAd();
    }
    Tap("GoldWell/dropButton");
    EXPECT_FALSE(RequirePlayer().IsCarrying());
    EXPECT_THAT(Texts("GoldWell/processText"), ElementsAre("1/3"));

    // Gives the guiding line time to choose a new target now that the player's hands are empty. It
    // must be another brainrot.
    Wait(3);
    const Ref<Object> guided = LineDirectionSystem::Instance()->Target();
    ASSERT_TRUE(guided) << "a beginner is led on";
    EXPECT_TRUE(guided->Get<BrainRootController>()) << guided->name;
}

}  // namespace
}  // namespace test
