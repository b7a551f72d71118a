/*
 * Checks that the data services save what they are told and read it back sensibly in a later run.
 * Boot starts a new run on the same data folder and loads one service, while Load adds another
 * service to the current run. References from before a Boot belong to the old run and are not used
 * after it.
 */
#include "DataTest.h"
#include "engine/audio/SoundManager.h"
#include "game/core/Events.h"

namespace test {
namespace {

using enum BrainRootSource;

TEST_F(DataTest, GrantsAndSelectionsOutliveTheRun) {
    auto& skins = Boot<SkinShopDataController>();
    EXPECT_TRUE(skins.IsSkinShopUnlocked(1));
    EXPECT_FALSE(skins.IsSkinShopUnlocked(3));
    skins.OnUnlockNewSkinShop(3);
    skins.SetIdSelectedSkinShop(2);

    auto& reloaded = Boot<SkinShopDataController>();
    EXPECT_TRUE(reloaded.IsSkinShopUnlocked(3));
    // The selection is an index from 0 while IDs count from 1, so index 2 is the row with ID 3.
    // The wing check shows that grants are kept per kind of item.
    EXPECT_EQ(reloaded.GetSkinShopConfig(reloaded.GetIdSelectedSkinShop())->ID, 3);
    EXPECT_FALSE(Load<WingDataController>().IsWingUnlocked(3));
}

TEST_F(DataTest, SavedSelectionOutsideItsTableReadsAsTheDefault) {
    // Skins and wings are selected by index, with 12 and 25 rows, so 12 is too large for a skin
    // but fits a wing, and 25 fits neither. Gear is selected by ID from 1 to 5, so 5 is valid
    // while 0 and 6 are not. A bad value reads as 0 for skins and -1 for the others.
    const struct {
        int stored, skin, wing, gear;
    } cases[] = {{-5, 0, -1, -1}, {-1, 0, -1, -1}, {0, 0, 0, -1},  {5, 5, 5, 5},
                 {6, 6, 6, -1},   {12, 0, 12, -1}, {25, 0, -1, -1}};
    for (const auto& [stored, skin, wing, gear] : cases) {
        SCOPED_TRACE(stored);
        run.reset();
        for (const char* file : {"savedataskinshop.data", "savedatawing.data", "savedatagear.data"}) {
            WriteFile(data.File(file), R"({"IdSelected": )" + std::to_string(stored) + "}");
        }
        EXPECT_EQ(Boot<SkinShopDataController>().GetIdSelectedSkinShop(), skin);
        EXPECT_EQ(Load<WingDataController>().GetIdSelectedWing(), wing);
        EXPECT_EQ(Load<GearDataController>().GetIdSelectedGear(), gear);
    }
}

TEST_F(DataTest, RebuildLevelIsSavedAndReadsAsTheNearestRow) {
    // Level 0 comes back as 1 and 99 as 20, the last row. The multiplier grows by 0.2 a level: 1.6
    // at level 3 and 5 at level 20.
    for (const auto& [stored, level] : {std::pair{3, 3}, {0, 1}, {99, 20}}) {
        Boot<RebuildDataController>().SetLevelRebuild(stored);
        const auto& rebuild = Boot<RebuildDataController>();
        EXPECT_EQ(rebuild.LevelRebuild(), level);
        EXPECT_FLOAT_EQ(rebuild.CurrentMultiplier(), 1 + 0.2f * level);
    }
}

TEST_F(DataTest, CollectionsAreKeptByModeAndVariant) {
    auto& before = Boot<BrainRootDataController>();
    before.ApplyMode(kMain);
    before.SetBrainRotIsCollected(Gold, 4);
    // Snow is not kept for the next run, and it must not turn up under Normal either, as the zero
    // count below checks.
    before.SetBrainRotIsCollected(Snow, 5);
    before.ApplyMode(kEscape);
    Select(kEscape);
    before.SetBrainRotIsCollected(Normal, 6);

    auto& after = Boot<BrainRootDataController>();
    after.ApplyMode(kMain);
    EXPECT_TRUE(after.GetBrainRotIsCollected(Gold, 4));
    EXPECT_FALSE(after.GetBrainRotIsCollected(Snow, 5));
    EXPECT_EQ(after.CountBrainRotIsCollected(Normal), 0);
    after.ApplyMode(kEscape);
    EXPECT_FALSE(after.GetBrainRotIsCollected(Gold, 4));
    EXPECT_TRUE(after.GetBrainRotIsCollected(Normal, 6));
}

TEST_F(DataTest, BrainrotLookupsMapByNameAndFallBackToTheNormalTable) {
    const auto& brainrots = Boot<BrainRootDataController>();
    EXPECT_EQ(brainrots.GetBrainRootConfig(Galaxy, 7)->brainRootPrefab.key, "Brainrot/Galaxy/7");
    EXPECT_EQ(brainrots.GetBrainRootConfig(Snow, 7), brainrots.GetBrainRootConfig(Normal, 7));
    EXPECT_EQ(brainrots.GetBrainRootConfig(BrainRootSource(99), 45), nullptr);
    // The enums number their values differently: Gold is 0 as a TypeWish and 3 as a source, so a
    // plain cast would pick the wrong table. Undead and None have no table of their own here and
    // get Normal.
    for (const auto& [wish, source] : {std::pair{TypeWish::Gold, Gold},
                                       {TypeWish::Rainbow, Rainbow},
                                       {TypeWish::Diamond, Diamond},
                                       {TypeWish::Galaxy, Galaxy},
                                       {TypeWish::Undead, Normal},
                                       {TypeWish::None, Normal}}) {
        EXPECT_EQ(brainrots.GetBrainRootConfigsByTypeWish(wish).front().Source, source);
    }
}

TEST_F(DataTest, SwitchesAreStoredAndMuteTheNextRun) {
    Boot<SettingController>();
    bus::Publish(ToggleMusicEvent{false});
    Boot<SettingController>();
    EXPECT_TRUE(Sounds().MusicMuted());
    EXPECT_FALSE(Sounds().EffectsMuted());

    bus::Publish(ToggleMusicEvent{true});
    bus::Publish(ToggleSoundEvent{false});
    Boot<SettingController>();
    EXPECT_FALSE(Sounds().MusicMuted());
    EXPECT_TRUE(Sounds().EffectsMuted());
}

TEST_F(DataTest, LoadingAgainKeepsWhatWasGrantedAndDestroyedSettingsStopListening) {
    auto& gear = Boot<GearDataController>();
    gear.OnUnlockNewGear(3);
    gear.LoadData();
    Step(5);
    EXPECT_TRUE(gear.IsGearUnlocked(3));

    auto& settings = Load<SettingController>();
    settings.Destroy();
    // Published after Destroy, so a settings object that still listened would switch its sound
    // off.
    bus::Publish(ToggleSoundEvent{false});
    EXPECT_TRUE(settings.IsSoundOn());
}

}  // namespace
}  // namespace test
