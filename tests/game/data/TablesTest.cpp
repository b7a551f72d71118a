/*
 * Checks the shipped tables for order, complete models and sound prices, then the tools that draft
 * a table and the handling of missing or broken ones. The services are booted as in a real run and
 * their rows compared with their neighbours, so the rules hold between rows and few absolute
 * figures are fixed. Where lists run in order, std::exchange hands over the previous row's value
 * while storing the current one.
 */
#include "DataTest.h"
#include "game/data/SOManager.h"
#include "game/data/TableDrafts.h"

namespace test {
namespace {

using ::testing::HasSubstr;

class TablesTest : public DataTest {
protected:
    static bool HasModel(const std::string& key) {
        return !ReadFile(App().AssetPath("models/" + key + ".model")).empty();
    }

    template <class Service>
    void CheckItems(size_t count, bool firstIsOwned = false) {
        const auto& configs = Boot<Service>().Configs();
        ASSERT_EQ(configs.size(), count);
        // Starting at -1 lets the first item be free; after that each price must be higher than
        // the one before. IDs must run 1, 2, 3 without gaps.
        int price = -1, id = 0;
        for (const ItemConfig& config : configs) {
            EXPECT_EQ(config.ID, ++id) << config.name;
            EXPECT_GT(config.price, std::exchange(price, config.price)) << config.name;
            EXPECT_EQ(config.unLocked, firstIsOwned && config.ID == 1) << config.name;
            EXPECT_TRUE(HasModel(config.model)) << config.name;
        }
    }
};

TEST_F(TablesTest, ItemsAreNumberedInOrderWithModelsAndRisingPrices) {
    CheckItems<SkinShopDataController>(12, true);
    CheckItems<WingDataController>(25);
    CheckItems<PetDataController>(31);
    CheckItems<GearDataController>(5);
}

TEST_F(TablesTest, EveryVariantIsNumberedInOrderHasEveryRarityAndRarerIsWorthMore) {
    const auto& brainrots = Boot<BrainRootDataController>();
    const auto income = [](const BrainRootConfig* config) { return config->levelConfigs.Row(1).MoneyPerSecond; };
    for (const BrainRootSource source : kTabledSources) {
        SCOPED_TRACE(ToString(source));
        EXPECT_EQ(brainrots.CountAllBrainRot(source), 44);
        int id = 0;
        for (const BrainRootConfig& kind : brainrots.GetBrainRootConfigsBySource(source)) EXPECT_EQ(kind.ID, ++id);
        int bestSoFar = 0;
        for (int rarity = 0; rarity < kRarityCount; ++rarity) {
            const auto kinds = brainrots.GetBrainRootConfigsByRare(source, RarityBrainRoot(rarity));
            ASSERT_FALSE(kinds.empty());
            // The first kind of a rarity must earn more than the last kind of the rarity below, so
            // the ranges do not overlap as long as kinds are listed by income. The lowest rarity
            // is compared with 0.
            EXPECT_GT(income(kinds.front()), std::exchange(bestSoFar, income(kinds.back())));
            for (const BrainRootConfig* kind : kinds) {
                EXPECT_TRUE(HasModel(kind->model)) << kind->Name;
                const BrainRootConfig* normal = brainrots.GetBrainRootConfig(BrainRootSource::Normal, kind->ID);
                // In the Normal table both pointers are the same row, which would fail a strict
                // comparison with itself. In other tables a kind must out-earn the normal one with
                // its ID.
                EXPECT_TRUE(kind == normal || income(kind) > income(normal)) << kind->Name;
            }
        }
    }
}

TEST_F(TablesTest, EveryUpgradeCostsMoreEarnsMoreAndCannotBeSoldAtAProfit) {
    const auto& brainrots = Boot<BrainRootDataController>();
    for (const BrainRootSource source : kTabledSources) {
        for (const BrainRootConfig& kind : brainrots.GetBrainRootConfigsBySource(source)) {
            SCOPED_TRACE(kind.brainRootPrefab.key);
            ASSERT_GT(kind.levelConfigs.MaxLevel(), 3);
            for (int level = 2; level <= kind.levelConfigs.MaxLevel(); ++level) {
                const DataLevel& below = kind.levelConfigs.Row(level - 1);
                const DataLevel& row = kind.levelConfigs.Row(level);
                ASSERT_GT(row.upgradeCost, below.upgradeCost);
                ASSERT_GT(row.MoneyPerSecond, below.MoneyPerSecond);
                // The rebuild multiplier reaches 5 at level 20, so the gain in sale price is taken
                // five times. An upgrade for 100 may therefore raise SellPrice by at most 20.
                ASSERT_LE((row.SellPrice - below.SellPrice) * 5, row.upgradeCost) << "at the last rebuild level";
            }
        }
    }
}

TEST_F(TablesTest, RebuildRowsFollowTheirRule) {
    const auto& rows = Boot<RebuildDataController>().GetRebuildDatas();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].limit, 100'000);
    EXPECT_EQ(rows[1].limit, 428'709);
    EXPECT_EQ(rows[1].moneyReceived, 25'723);
    EXPECT_FLOAT_EQ(rows[19].multiplier, 5);
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &RebuildConfig::limit));
}

TEST_F(TablesTest, DraftIsNumberedAndFilledColumnByColumn) {
    const auto draft = std::make_shared<BrainRootData>();
    CreateSoundDataBase(*draft);
    draft->configs[1].RarityBrainRoot = RarityBrainRoot::EPIC;
    draft->configs[1].brainRootPrefab = Prefab("toast");
    SetBonus(*draft, 7, RarityBrainRoot::EPIC);
    // Icons are matched to rows by key, and the first match wins: row 1 has the prefab "toast" and
    // takes the model sprite, not the plain one after it. Row 0 has no prefab and stays without a
    // picture.
    SetIcon(*draft, {Sprite("tea"), Sprite::FromModel("toast"), Sprite("toast")});

    const SOManager table{draft};
    // The table is read by index from 0, unlike the IDs, which run from 1 to 44.
    EXPECT_EQ(table.GetBrainRootConfigs().back().ID, 44);
    EXPECT_EQ(table.GetBrainRootConfig(1).bonus, 7);
    EXPECT_EQ(table.GetBrainRootConfig(1).visual, Sprite::FromModel("toast"));
    EXPECT_EQ(table.GetBrainRootConfig(0).bonus, 0);
    EXPECT_FALSE(table.GetBrainRootConfig(0).visual);
    EXPECT_THROW(table.GetBrainRootConfig(-1), std::out_of_range);
}

TEST_F(TablesTest, MissingTableIsEmptyAndABrokenOneNamesItsField) {
    Boot<SettingController>();
    // The data folder has no tables yet, so they all count as missing from here on. Only the
    // settings were loaded before the switch. A missing table and cut-off JSON give empty lookups,
    // whereas a negative price raises a fault naming file, row and field.
    App().assetFolder = data.Path();
    EXPECT_TRUE(Load<PetDataController>().GetPetDatas().empty());

    WriteFile(data.File("tables/brainrots.json"), "{");
    EXPECT_EQ(Load<BrainRootDataController>().GetBrainRootConfig(BrainRootSource::Gold, 1), nullptr);

    WriteFile(data.File("tables/wings.json"), R"({"items": [{"id": 1, "name": "Odd", "price": -3}]})");
    ExpectFaults(1);
    ::testing::internal::CaptureStderr();
    Load<WingDataController>();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("tables/wings.json: items[0].price must be"));
}

}  // namespace
}  // namespace test
