/*
 * Builds the game's tables from the JSON files and registers them under their content keys.
 * `RegisterTables` hands the store one factory for each table, and a factory runs its reader to
 * make the rows. The readers share `ReadConfigs`, which numbers the rows and checks their ids,
 * while the rebuild table is computed from a rule alone. Brainrot variants come from one list of
 * kinds and differ in finish, income and template.
 */
#include "game/data/Tables.h"

#include <fmt/core.h>

#include "game/core/GameConstants.h"
#include "game/data/TableDrafts.h"
#include "game/data/TableRow.h"

namespace game {
namespace {

using namespace GameConstants;

/// One config for each row, filled by `read`. The rows must be in the order of their ids.
template <class Config, class Reader>
std::vector<Config> ReadConfigs(const std::vector<TableRow>& rows, Reader read) {
    std::vector<Config> configs = NumberedConfigs<Config>(rows.size());
    for (Config& config : configs) {
        const TableRow& row = rows[config.ID - 1];
        // A config's position must be its id less 1, because lookups go by position. If the third
        // row says 5, the error asks for 3.
        if (row.Int("id") != config.ID) row.Reject("id", std::to_string(config.ID));
        read(row, config);
    }
    return configs;
}

// The spelling must match `ToString` exactly, as in "EPIC". `ADS` lies outside the loop and is
// rejected like an unknown name.
RarityBrainRoot ReadRarity(const TableRow& row) {
    const std::string name = row.Text("rarity");
    for (int index = 0; index < kRarityCount; ++index) {
        if (ToString(ConvertRarityBrainRoot(index)) == name) return ConvertRarityBrainRoot(index);
    }
    row.Reject("rarity", "the name of a rarity");
}

/// The levels of a kind that earns `income` a second at level 1.
std::vector<DataLevel> DeriveLevels(const TableRow& rule, double income) {
    const double incomeStep = rule.Number("incomeStep");
    const double incomeGrowth = rule.Number("incomeGrowth");
    const double costGrowth = rule.Number("costGrowth");
    const int sellSeconds = rule.Int("sellSeconds");
    const int maxLevel = rule.Int("maxLevel");
    if (maxLevel < 1) rule.Reject("maxLevel", "at least 1");

    std::vector<DataLevel> levels;
    // Income grows in two ways at once: compounded by `incomeGrowth` and linearly by `incomeStep`.
    // With income 10, growth 1.2 and step 0.1, level 2 earns 12 * 1.1 = 13.2, rounded to 13, and
    // level 3 earns 14.4 * 1.2 = 17.28, rounded to 17.
    double compounded = income;
    // Divided once in advance, because the loop multiplies before level 2 uses the cost. With
    // income 10, 30 seconds and growth 1.5 it starts at 200, so level 2 costs 300 and level 3
    // costs 450.
    double cost = income * rule.Number("firstUpgradeSeconds") / costGrowth;
    // Holds the previous level's income. Starting from 0 makes level 1 earn at least 1: an income
    // of 0.2 that does not grow gives 1, 2, 3.
    int perSecond = 0;
    for (int level = 1; level <= maxLevel; ++level) {
        // However small the income, every level adds to it.
        perSecond = std::max(perSecond + 1, static_cast<int>(std::lround(compounded * (1 + incomeStep * (level - 1)))));
        // Level 1 costs nothing, so the price of the first upgrade stands in the row of level 2.
        // The sale price is multiplied in 64 bits, as the product may not fit an `int`.
        levels.push_back({.levelId = level,
                          .upgradeCost = level == 1 ? 0 : std::llround(cost),
                          .SellPrice = int64_t{perSecond} * sellSeconds,
                          .MoneyPerSecond = perSecond});
        compounded *= incomeGrowth;
        cost *= costGrowth;
    }
    return levels;
}

std::vector<BrainRootConfig> ReadBrainrots(BrainRootSource source) {
    const TableRow file = TableRow::Open("brainrots");
    const TableRow variant = file.Row("variants").Row(ToString(source));
    // Counts the kinds met so far in each rarity; this relies on `ReadConfigs` calling the reader
    // in row order.
    std::array<int, kRarityCount> kindsSoFar{};
    return ReadConfigs<BrainRootConfig>(file.Rows("kinds"), [&](const TableRow& row, BrainRootConfig& config) {
        config.Name = row.Text("name");
        config.Source = source;
        config.RarityBrainRoot = ReadRarity(row);
        config.model = row.Text("model");
        config.finish = variant.Text("finish");
        config.visual = Sprite::FromModel(config.model, config.finish);
        config.brainRootPrefab = Prefab(fmt::format("Brainrot/{}/{}", ToString(source), config.ID));

        // The first kind of a rarity has rank 0. With a rarity income of 10, a step of 0.5 and a
        // variant factor of 2, the first three kinds earn 20, 30 and 40. Reordering kinds within a
        // rarity therefore changes their incomes.
        const int rank = kindsSoFar[static_cast<size_t>(config.RarityBrainRoot)]++;
        const double income = file.Row("incomeByRarity").Number(ToString(config.RarityBrainRoot)) *
                              (1 + file.Number("incomeStepByKind") * rank) * variant.Number("income");
        config.levelConfigs = {DeriveLevels(file.Row("levels"), income), config.RarityBrainRoot};
    });
}

template <class Config>
std::vector<Config> ReadItems(const std::string& table, const std::string& prefabFamily = {}) {
    return ReadConfigs<Config>(TableRow::Open(table).Rows("items"), [&](const TableRow& row, Config& config) {
        config.name = row.Text("name");
        config.unLocked = row.Flag("owned");
        config.price = row.Int("price");
        config.model = row.Text("model");
        config.icon = Sprite::FromModel(config.model);
        // `if constexpr` drops these lines for configs without such fields, which would not
        // compile otherwise. With the family "Skin", item 3 gets the template "Skin/3".
        if constexpr (std::derived_from<Config, ShopItemConfig>) {
            config.rarity = ReadRarity(row);
            config.bg = Sprite("shop/item_glow");
            config.prefab = Prefab(fmt::format("{}/{}", prefabFamily, config.ID));
        }
        if constexpr (std::same_as<Config, PetConfig>) config.flying = row.Flag("flying");
        if constexpr (std::same_as<Config, GearConfig>) config.discription = row.Text("description");
    });
}

/// Single precision throughout, with halves rounded to even.
std::vector<RebuildConfig> CreateRebuildDataBase() {
    const TableRow rule = TableRow::Open("rebuild");
    const auto number = [&rule](const char* field) { return static_cast<float>(rule.Number(field)); };
    std::vector<RebuildConfig> configs;
    for (int level = 1; level <= rule.Int("levels"); ++level) {
        const auto step = static_cast<float>(level);
        // The reward below is a share of this rounded limit, not of the raw power. With exponent
        // 1.5 and first limit 100, level 2 gives 282.8, rounded to 283; a share of 0.5 is then
        // 141.5, which rounds to the even 142.
        const float limit = std::nearbyint(std::pow(step, number("limitExponent")) * number("firstLimit"));
        configs.push_back({.level = level,
                           .multiplier = 1 + number("multiplierStep") * step,
                           .moneyReceived = static_cast<int>(std::nearbyint(limit * number("rewardShare"))),
                           .limit = static_cast<int>(limit)});
    }
    return configs;
}

template <class Reader>
void RegisterTable(const char* key, Reader read) {
    // The file is read inside the factory, so a mistake in a table surfaces when the store runs
    // it. The row type is taken from what `read` returns.
    ContentStore::Register(key, [read] {
        auto table = std::make_shared<Table<typename decltype(read())::value_type>>();
        table->configs = read();
        return table;
    });
}

}  // namespace

const char* TableKeyOf(BrainRootSource source) {
    switch (source) {
        case BrainRootSource::Rainbow: return BRAINROT_RAINBOW_DATABASE_PATH;
        case BrainRootSource::Gold: return BRAINROT_GOLD_DATABASE_PATH;
        case BrainRootSource::Diamond: return BRAINROT_DIAMOND_DATABASE_PATH;
        case BrainRootSource::Galaxy: return BRAINROT_GALAXY_DATABASE_PATH;
        // A source added to `kTabledSources` needs a case above, or it will be registered under
        // the plain table's key.
        default: return BRAINROT_DATABASE_PATH;
    }
}

void RegisterTables() {
    for (const BrainRootSource source : kTabledSources) {
        // `source` is captured by value because the factory may run after the loop variable is
        // gone.
        RegisterTable(TableKeyOf(source), [source] { return ReadBrainrots(source); });
    }
    RegisterTable(SKIN_SHOP_DATA_PATH, [] { return ReadItems<SkinShopConfig>("skins", "Skin"); });
    RegisterTable(WING_DATA_PATH, [] { return ReadItems<WingConfig>("wings", "Wing"); });
    RegisterTable(PET_DATA_PATH, [] { return ReadItems<PetConfig>("pets", "Pet"); });
    RegisterTable(GEAR_DATA_PATH, [] { return ReadItems<GearConfig>("gear"); });
    RegisterTable(REBUILD_DATA_PATH, CreateRebuildDataBase);
}

}  // namespace game
