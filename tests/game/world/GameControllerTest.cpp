/*
 * Drives the running game's controller and checks what it leaves behind: the coin balance, what is
 * saved for each mode, the popup countdowns, the player's skin and the slots rebuilt from stored
 * records. The fixture is StealTest under another name, so a test first brings the game up with
 * ReachHome or PlayAlone and then asks for GameController::Instance(). Stored data that play has
 * to start from is written between those two calls.
 */
#include "game/world/GameController.h"

#include "game/core/Events.h"
#include "game/data/OwnedItemServices.h"
#include "game/data/PlayerDataController.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;

using GameControllerTest = StealTest;

TEST_F(GameControllerTest, TheBalanceIsExactAndStaysInRange) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    const struct {
        int64_t before;
        // Wide enough on common 64-bit Linux targets for 9,007,199,254,740,993, which is 2^53 + 1
        // and does not fit a double. With multiplier 2 the expected sum is what float arithmetic
        // gives: 16,777,217 becomes 16,777,216, doubled 33,554,432.
        long double amount;
        float multiplier;
        // Fractions are dropped, so 200 + 101 x 1.5 = 351.5 gives 351. Sums below zero stop at 0
        // and sums too large stop at kMost.
        int64_t after;
    } cases[] = {
        {200, -500, 1, 0},
        {200, 1, 0, 0},
        {200, 1000, -1, 0},
        {200, 0.9, 1, 200},
        {200, 101, 1.5f, 351},
        {16'777'216, 1, 1, 16'777'217},
        {2'000'000'075, -80, 1, 1'999'999'995},
        {0, 9'007'199'254'740'993, 1, 9'007'199'254'740'993},
        {0, 16'777'217, 2, 33'554'432},
        {kMost - 5, 100, 1, kMost},
        {1, kMost, 3e30f, kMost},
    };
    ReachHome();
    GameController& game = *GameController::Instance();
    int64_t announced = -1;
    game.Subscribe<Events::UpdateCoinEvent>([&](const auto& event) { announced = event.Coins; });
    for (const auto& [before, amount, multiplier, after] : cases) {
        game.coins = before;
        // The first three rows all end at 0, so without this reset a missing event would go
        // unnoticed behind the previous row's value.
        announced = -1;
        game.AddCoins(amount, multiplier);
        EXPECT_EQ(game.coins, after) << before << " + " << amount << " x " << multiplier;
        EXPECT_EQ(announced, after);
    }
}

TEST_F(GameControllerTest, SavesNothingOnceAnotherModesDataIsLive) {
    PlayAlone();
    AddCoins(777);
    PlayerSlot(0).SpawnBrainRootForSlotNpc();
    auto& data = ServiceLocator::Resolve<PlayerDataController>();
    // The 777 coins and the new brainrot belong to the mode being played. If the pause wrote them
    // now, they would land in the other mode's data, and neither the 200 coins nor the empty slot
    // list would hold.
    data.ApplyDataWithMode(GameMode::EscapeTsunamiForBrainrots);
    Pause();
    EXPECT_EQ(data.Coins(), 200);
    EXPECT_TRUE(data.DataSlots1().empty());
}

TEST_F(GameControllerTest, TheOffersOpenOncePerCountdown) {
    PlayAlone();
    GameController& game = *GameController::Instance();
    game.ActivePopupProtect();
    Step(2);
    EXPECT_TRUE(OpenPopups().empty());

    // Only a countdown that has run out can be started again, and the next call sets it back to
    // 35.
    Until([&] { return game.TimeCountUseProtectPopup() == 0; });
    game.ActivePopupProtect();
    EXPECT_EQ(game.TimeCountUseProtectPopup(), 35);

    WaitPastOffers(2);
    // Here -1 marks a countdown that rests until the reset event sets it to 120. The limit of 125
    // is a little longer than one full countdown.
    Until([&] { return game.TimeCountAdsBreakPopup() == -1; }, 125);
    bus::Publish(Events::ResetTimeCountAdsBreakEvent{});
    EXPECT_EQ(game.TimeCountAdsBreakPopup(), 120);
}

TEST_F(GameControllerTest, ASkinChangeEndsAStun) {
    PlayAlone();
    RequirePlayer().ApplyKnockback(kForward, 10);
    Wait(1);
    for (const int skin : {4, 0}) {
        ServiceLocator::Resolve<SkinShopDataController>().SetIdSelectedSkinShop(skin);
        GameController::Instance()->ChangeSkinPlayer();
        EXPECT_FALSE(RequirePlayer().IsStunned());
        EXPECT_TRUE(RequirePlayer().wingParent->IsUnder(*GameController::Instance()->skin));
    }
    const Vec3 start = RequirePlayer().Position();
    Stick({0, 1});
    Wait(0.5f);
    // PlayerTest measures a plain run at 30 units a second, so half a second gives up to 15.
    // Asking for 8 leaves room for gathering speed.
    EXPECT_GT(Distance(RequirePlayer().Position(), start), 8);
}

TEST_F(GameControllerTest, DamagedSlotRecordsAreMendedOrSkipped) {
    ReachHome();
    auto& data = ServiceLocator::Resolve<PlayerDataController>();
    // The first record has too high a level and is cut to the limit, the second names an unknown
    // brainrot and the third an unknown slot, so both are skipped. The last keeps its coins and
    // mutation while its level rises from -4 to 1. Two slots remain.
    data.SetDataSlots1({{.IdSlot = 0, .IdBrainRot = 1, .Level = 9999},
                        {.IdSlot = 1, .IdBrainRot = 999},
                        {.IdSlot = 77, .IdBrainRot = 1},
                        {.IdSlot = 3, .Coins = 50, .IdBrainRot = 2, .Level = -4, .HasFireMutation = true}});
    data.SaveSlotDataWithMode(GameMode::DontWakeBrainrot);
    PlayAlone();
    const SaveDataSlots slots = FilledSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].Level, GameController::LimitOfDataLevel(BrainRootSource::Normal, 1));
    EXPECT_EQ(slots[1].Level, 1);
    EXPECT_GE(slots[1].Coins, 50);
    EXPECT_TRUE(slots[1].HasFireMutation);
}

}  // namespace
}  // namespace test
