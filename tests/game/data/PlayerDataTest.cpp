/*
 * Checks the player's record: what is kept per game mode, what is shared, and how damaged or odd
 * files are read. Relaunch starts a new run on the same data folder and renews player, and Enter
 * then switches the record and the mode manager together. Until Enter is called, changes go to the
 * mode whose data was live last.
 */
#include "DataTest.h"

namespace test {
namespace {

class PlayerDataTest : public DataTest {
protected:
    PlayerDataTest() { Relaunch(); }

    void Relaunch() { player = Boot<PlayerDataController>(); }
    void Enter(GameMode mode) {
        player->ApplyDataWithMode(mode);
        Select(mode);
    }

    Ref<PlayerDataController> player;
};

TEST_F(PlayerDataTest, EachModeKeepsItsOwnBalanceProgressAndSlotsAcrossRuns) {
    // The price here and the balance below do not fit into 32 bits, so a narrowing on the way to
    // the file or back would show. The tutorial flag is the one value that the other mode shares.
    const SaveDataSlots slots{{0, 1, 3, 5'000'000'000, 7, 2, 6, true}};
    Enter(kEscape);
    player->SetLevelBase(2);
    player->SetCoins(9'000'000'000);
    player->SetIsTutorialDone(true);
    player->SetDataSlots2(slots);
    player->SaveSlotDataWithMode(kEscape);

    Relaunch();
    Enter(kMain);
    EXPECT_EQ(player->Coins(), 200);
    EXPECT_EQ(player->LevelBase(), 1);
    EXPECT_TRUE(player->DataSlots2().empty());
    EXPECT_TRUE(player->IsTutorialDone());

    Enter(kEscape);
    EXPECT_EQ(player->Coins(), 9'000'000'000);
    EXPECT_EQ(player->LevelBase(), 2);
    EXPECT_EQ(player->DataSlots2(), slots);
}

TEST_F(PlayerDataTest, AfterARestartChangesGoToTheModeWhoseDataIsLive) {
    Enter(kEscape);
    player->SetCoins(900);
    Relaunch();
    // No mode has been entered since the relaunch, so 800 goes to the escape record, which was
    // live before. Entering kFind does not swap the record: it still reads 800, and the 700 set
    // there ends up in escape too. Main keeps its starting 200.
    player->SetCoins(800);
    player->SetUnlockTunnel(true);
    Enter(kFind);
    EXPECT_EQ(player->Coins(), 800);
    player->SetCoins(700);

    Enter(kMain);
    EXPECT_EQ(player->Coins(), 200);
    EXPECT_FALSE(player->UnlockTunnel());
    Enter(kEscape);
    EXPECT_EQ(player->Coins(), 700);
    EXPECT_TRUE(player->UnlockTunnel());
}

TEST_F(PlayerDataTest, EveryWellHasCountersOfItsOwn) {
    constexpr int kWells = 7;
    for (int well = 0; well <= kWells; ++well) {
        // Well n is fed n + 1 times and watched n + 11 times, so a mixed-up counter shows as a
        // wrong number. Value 7 lies past the last well and counts nothing. A reset clears one
        // counter of one well: Gold is fed 0 but still watched 11.
        for (int i = 0; i <= well; ++i) player->SetProcessWish(TypeWish(well));
        for (int i = 0; i <= well + 10; ++i) player->SetProcessUnlockWish(TypeWish(well));
    }
    player->ResetProcessWish(TypeWish::Gold);
    player->ResetProcessUnlockWish(TypeWish::Snow);
    Select(kFind);
    player->SetProcessWish(TypeWish::Undead);

    Relaunch();
    Enter(kMain);
    std::vector<int> fed, watched;
    for (int well = 0; well <= kWells; ++well) {
        fed.push_back(player->GetProcessWish(TypeWish(well)));
        watched.push_back(player->GetProcessUnlockWish(TypeWish(well)));
    }
    EXPECT_THAT(fed, ::testing::ElementsAre(0, 2, 3, 4, 5, 6, 7, 0));
    EXPECT_THAT(watched, ::testing::ElementsAre(11, 0, 13, 14, 15, 16, 17, 0));
}

TEST_F(PlayerDataTest, MissingFieldsTakeTheirDefaultsAndAWrongOneSpoilsTheRecord) {
    run.reset();
    WriteFile(data.File("player.data"), R"({"coins": 5, "progress": {}, "dataSlots1": [{"IdSlot": 4}]})");
    Relaunch();
    EXPECT_EQ(player->Coins(), 5);
    EXPECT_EQ(player->LevelBase(), 1);
    EXPECT_EQ(player->PriceUnlockFloor2(), 200'000);
    EXPECT_EQ(player->DataSlots1(), SaveDataSlots{{.IdSlot = 4}});

    // Wrong types, a fraction and numbers too large for their field, such as 2^64 - 1 and 2^32,
    // each discard the whole record. The good 5 coins are lost with it and the starting 200
    // returns.
    for (const char* wrong :
         {R"("dataSlots1": [7])", R"("dataSlots1": [{"Level": 1.5}])", R"("coins_EscapeMode": 1e300)",
          R"("coins_EscapeMode": 18446744073709551615)", R"("liveMode": 4294967296)"}) {
        WriteFile(data.File("player.data"), std::string(R"({"coins": 5, )") + wrong + "}");
        Relaunch();
        EXPECT_EQ(player->Coins(), 200) << wrong;
    }
}

TEST_F(PlayerDataTest, OddButReadableValuesDoNoHarm) {
    run.reset();
    // 77 is no known mode but fits its field, so the record is accepted and its coins show up in
    // main. A counter at INT_MAX stays there when fed again.
    WriteFile(data.File("player.data"), R"({"liveMode": 77, "progress": {"processWishGold": 2147483647}})");
    Relaunch();
    player->SetProcessWish(TypeWish::Gold);
    player->SetProcessUnlockWishDiamond(3);
    player->SetCoins(9);
    Enter(kMain);
    EXPECT_EQ(player->ProcessWishGold(), INT_MAX);
    EXPECT_EQ(player->GetProcessUnlockWish(TypeWish::Diamond), 3);
    EXPECT_EQ(player->Coins(), 9);
}

}  // namespace
}  // namespace test
