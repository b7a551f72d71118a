/*
 * Buys, wears and takes off skins, wings, pets and gear through the buttons of the popups. What is
 * worn is read from the models in the scene, not from the saved data: ModelsUnder turns the
 * renderers under an object back into item keys, and Worn applies it to the player or the pets.
 * Several tests then kill and restart the game, so that a purchase counts as kept if it had
 * already been written to disk. Coins are often brought to an exact balance first, from which the
 * price follows.
 */
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelRenderer.h"
#include "game/core/ListExt.h"
#include "game/data/OwnedItemServices.h"
#include "game/screens/shop/SkinShopPopup.h"
#include "game/world/GameController.h"
#include "support/StealTest.h"

namespace game {
namespace {

using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

/// The model keys of the items that show under an object, or of those of one folder such as "wings/".
std::vector<std::string> ModelsUnder(const Object& root, std::string_view folder = "") {
    auto items = ListExt::Pointers<ItemConfig>(ServiceLocator::Resolve<GearDataController>().GetGearDatas());
    for (const TypeShop type : {TypeShop::Skin, TypeShop::Wing, TypeShop::Pet}) {
        std::ranges::copy(ShopShelf::Of(type).Items(), std::back_inserter(items));
    }
    std::vector<std::string> keys;
    for (const auto& renderer : root.GetAllInChildren<ModelRenderer>()) {
        for (const ItemConfig* item : items) {
            // Compares addresses, relying on Model::Load giving the same object for the same key.
            // An empty folder matches all items, and models that belong to no item are passed
            // over.
            const bool shows = item->model.starts_with(folder) && renderer->GetModel() == &Model::Load(item->model);
            if (shows) keys.push_back(item->model);
        }
    }
    return keys;
}

/// What the player has on, or is followed by.
std::vector<std::string> Worn(std::string_view folder) {
    // A pet is not part of the player, so it is looked for under its manager.
    return ModelsUnder(Find(folder == "pets/" ? "#PetManager" : "@Player"), folder);
}

class ShopTest : public test::StealTest {
protected:
    void OpenShop(const std::string& tabButton = "skinButton") {
        OpenFromBar("skinShopButton", "SkinShopPopup");
        Tap(tabButton);
    }
    static Object& Cell(int position) {
        // Cells come in rows of three: position 7 has first 6, so it is child 1 of "Cell 6 to 8".
        const int first = position - position % 3;
        return Find(fmt::format("Cell {} to {}", first, first + 2)).Child(position % 3).Child(0);
    }
    static bool Shows(const Object& cell, const char* part) { return cell.Find(part)->IsActive(); }
    void ScrollToEnd() {
        const Vec2 middle = *PixelOf(Find("scroller"));
        for (int swipe = 0; swipe < 8; ++swipe) Drag(middle - Vec2(0, 150), middle + Vec2(0, 150));
        Wait(2);
    }
};

struct TabCase {
    TypeShop type;
    const char *tab, *coinButton, *freeButton, *folder, *refusal;
};

class ShopTabTest : public ShopTest, public testing::WithParamInterface<TabCase> {
protected:
    const ShopItemConfig& Item(int position) const { return *ShopShelf::Of(GetParam().type).Items().at(position); }
};

// The suite has no prefix, so its cases are told apart by their tab alone, such as skinButton.
INSTANTIATE_TEST_SUITE_P(, ShopTabTest,
                         testing::Values(TabCase{TypeShop::Skin, "skinButton", "coinButton", "freeButton", "skins/",
                                                 "No Have Coins to Buy Skin"},
                                         TabCase{TypeShop::Wing, "wingButton", "wingCoinButton", "wingFreeButton",
                                                 "wings/", "No Have Coins to Buy Wing"},
                                         TabCase{TypeShop::Pet, "petButton", "petCoinButton", "petFreeButton", "pets/",
                                                 "No Have Coins to Buy Pet"}),
                         [](const auto& info) { return std::string(info.param.tab); });

TEST_P(ShopTabTest, SellsForCoinsAndForAnAdAndKeepsBothThroughACrash) {
    const TabCase& tab = GetParam();
    PlayAlone();
    const auto wornAtFirst = Worn(tab.folder);
    const int price = Item(1).price;
    // One coin short of the price. The 8 added after the refusal leave 7 once the price is paid.
    AddCoins(price - 1 - Coins());
    OpenShop(tab.tab);
    Tap(Cell(1));
    EXPECT_THAT(Texts("information"), IsSupersetOf({Item(1).name, std::to_string(price)}));
    Tap(tab.coinButton);
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), Contains(tab.refusal));
    EXPECT_EQ(Coins(), price - 1);

    Tap(tab.freeButton);
    UntilVisible("adClose");
    Tap("adClose");
    Step(2);
    EXPECT_EQ(Worn(tab.folder), wornAtFirst) << "neither a refusal nor an ad closed early gives anything";
    EXPECT_TRUE(Shows(Cell(1), "lockView"));

    AddCoins(8);
    Tap(tab.coinButton);
    EXPECT_EQ(Coins(), 7);
    EXPECT_THAT(Worn(tab.folder), ElementsAre(Item(1).model));
    EXPECT_FALSE(IsVisible(tab.coinButton));

    Tap(Cell(6));
    Tap(tab.freeButton);
    WatchAd();
    EXPECT_THAT(Worn(tab.folder), ElementsAre(Item(6).model));
    EXPECT_TRUE(Shows(Cell(6), "tickChoose") && Shows(Cell(6), "highLight"));
    // The first purchase stays unlocked though it is no longer worn.
    EXPECT_FALSE(Shows(Cell(1), "tickChoose") || Shows(Cell(1), "highLight") || Shows(Cell(1), "lockView"));

    // The game is not quit in the usual way, so what comes back must have been saved before the
    // kill.
    KillAndRestart();
    PlayAlone();
    EXPECT_EQ(Coins(), 7);
    EXPECT_THAT(Worn(tab.folder), ElementsAre(Item(6).model));
    OpenShop(tab.tab);
    Tap(Cell(1));
    EXPECT_THAT(Worn(tab.folder), ElementsAre(Item(1).model));
    Tap(Cell(1));
    // A second tap takes off what is worn. The bool counts as 1 for a skin and as 0 for wings and
    // pets.
    EXPECT_EQ(Worn(tab.folder).size(), tab.type == TypeShop::Skin) << "only a skin cannot be taken off";
    Tap(Cell(6));
    EXPECT_THAT(Worn(tab.folder), ElementsAre(Item(6).model));
}

TEST_F(ShopTest, WingsStayOnTheBackThroughSkinChanges) {
    PlayAlone();
    AddCoins(1'000'000);
    OpenShop("wingButton");
    Tap("wingCoinButton");
    Tap("skinButton");
    Tap(Cell(4));
    Tap("coinButton");
    const auto expectOnTheBack = [] {
        ASSERT_THAT(Worn("wings/"), ElementsAre("wings/cardboard"));
        // Taken in the player's own axes, so that neither its place nor its heading matters; 0.6
        // on the negative z side is behind it.
        const Vec3 wing = Find("#WingController").Children().back()->Position();
        EXPECT_LT(Distance(RequirePlayer().GetObject().ToLocal(wing), {0, 3, -0.6f}), 0.3f);
    };
    for (const int skin : {0, 4, 0}) {
        Tap(Cell(skin));
        expectOnTheBack();
    }
    auto& skins = ServiceLocator::Resolve<SkinShopDataController>();
    for (int position = 0; position < std::ssize(skins.GetSkinShopDatas()); ++position) {
        SCOPED_TRACE(skins.GetSkinShopDatas()[position].model);
        // Sets the selection directly, so that all skins are tried without buying them.
        skins.SetIdSelectedSkinShop(position);
        GameController::Instance()->ChangeSkinPlayer();
        Step();
        expectOnTheBack();
    }
}

TEST_F(ShopTest, PreviewTurnsWhilePausedAndShowsOnlyWhatTheTabIsAbout) {
    PlayAlone();
    OpenShop();
    const Object& holder = Find("previewHolder");
    Tap(Cell(2));
    EXPECT_THAT(ModelsUnder(holder), ElementsAre("skins/chef"));

    Tap("wingButton");
    // The chef was merely tried on, so the other tabs show the skin that is worn, the rookie.
    EXPECT_THAT(ModelsUnder(holder), UnorderedElementsAre("skins/rookie", "wings/cardboard"));
    const Ref<Object> figure = holder.Child(0);
    const float yaw = figure->Yaw();
    Wait(1);
    // Game time stands still in the shop, yet the figure must have turned by 30 degrees, so its
    // turning cannot depend on scaled time.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NEAR(DeltaAngle(yaw, figure->Yaw()), 30, 0.5f);

    Tap("petButton");
    Wait(2);
    EXPECT_THAT(ModelsUnder(holder), UnorderedElementsAre("skins/rookie", "pets/chick"));
    // The Ref turns empty when its object is destroyed, so it tells whether the figure was kept.
    ASSERT_TRUE(figure) << "the same skin is not made again";
    EXPECT_LT(Distance(Find("#PetController").Position(), figure->Position()), 5);
    for (const auto& model : holder.GetAllInChildren<ModelRenderer>()) {
        EXPECT_EQ(model->GetObject().layer, layers::kPreview);
    }

    Tap("skinButton");
    EXPECT_THAT(ModelsUnder(holder), ElementsAre("skins/rookie"));
    EXPECT_FALSE(IsVisible("coinButton"));
}

TEST_F(ShopTest, ScrollsToAShortLastRowAndKeepsOneHighlight) {
    PlayAlone();
    OpenShop("wingButton");
    Tap(Cell(1));
    ScrollToEnd();
    // The 25 wings leave one in the last row, so the cell beside it must be hidden.
    EXPECT_TRUE(Cell(24).IsActive());
    EXPECT_FALSE(Cell(25).IsActive());
    // Cell 1 has scrolled out of view, and the rows now shown must not carry its highlight over.
    EXPECT_THAT(FindAll("highLight"), IsEmpty());
    Tap(Cell(24));
    EXPECT_THAT(Texts("information"), Contains("Galaxy Wings"));
}

TEST_F(ShopTest, ReviewModeLeavesOutTheFirstSkins) {
    RestartWithRemoteValues(R"({"disable_ads_for_review_app_version": "1.0.0"})");
    PlayAlone();
    OpenSamplePopup("SkinShopPopup");
    UntilPopup("SkinShopPopup");
    Tap(Cell(0));
    EXPECT_THAT(Texts("information"), Contains("Froggy Hood"));
}

TEST_F(ShopTest, PurchasesAtHomeAndOnAFindMapAreSavedWithTheirPayment) {
    ReachHome();
    AddCoins(10'000 - Coins());
    OpenShop("petButton");
    Tap("petCoinButton");
    Wait(2);
    EXPECT_NEAR(Find("#PetManager").Child(0).Position().y - Find("@Player").Position().y, 0.5f, 0.05f)
        << "the pet patrols at home too";
    KillAndRestart();

    Play(GameMode::FindTheBrainrot1);
    // From 10,000, the first pet cost 2,500; the second, bought on this map, costs 3,500 and
    // leaves 4,000.
    EXPECT_EQ(Coins(), 7'500);
    OpenShop("petButton");
    Tap(Cell(1));
    Tap("petCoinButton");
    KillAndRestart();

    ReachHome();
    EXPECT_EQ(Coins(), 4'000);
    EXPECT_THAT(Worn("pets/"), ElementsAre("pets/puppy"));
}

TEST_F(ShopTest, GearIsWonByAdsSwappedTakenOffAndKept) {
    PlayAlone();
    const float bareSpeed = RequirePlayer().GetCurrenSpeed();
    OpenFromBar("gearButton", "GearPopup");
    // Gear has one item to a row, hence the equal numbers in the names.
    Tap("Cell 2 to 2/freeButton");
    UntilVisible("adClose");
    Tap("adClose");
    Step(2);
    EXPECT_THAT(Worn("gears/"), IsEmpty());

    // The gear won second takes the place of the first, so the mallet must give way to the foam
    // hand.
    for (const char* button : {"Cell 2 to 2/freeButton", "Cell 0 to 0/freeButton"}) {
        Tap(button);
        WatchAd();
    }
    EXPECT_THAT(Worn("gears/"), ElementsAre("gears/foam_hand"));
    Tap("Cell 2 to 2/equipButton");
    EXPECT_TRUE(IsVisible("Cell 0 to 0/equipButton"));
    EXPECT_THAT(FindAll("GearPopup/coinButton"), IsEmpty());

    KillAndRestart();
    PlayAlone();
    EXPECT_THAT(Worn("gears/"), ElementsAre("gears/spring_mallet"));
    OpenFromBar("gearButton", "GearPopup");
    Tap("Cell 2 to 2/quitButton");
    EXPECT_THAT(Worn("gears/"), IsEmpty());
    // Exactly equal: taking gear off must leave nothing of its bonus.
    EXPECT_EQ(RequirePlayer().GetCurrenSpeed(), bareSpeed);
    Tap("Cell 2 to 2/equipButton");
    EXPECT_GT(RequirePlayer().GetCurrenSpeed(), bareSpeed);
}

TEST_F(ShopTest, TheHiddenCoinButtonOfGearRefusesOrSellsAndSaves) {
    PlayAlone();
    AddCoins(1'499 - Coins());
    OpenFromBar("gearButton", "GearPopup");
    // The popup does not show the coin button by itself, so the test hides the ad button and turns
    // the other one on.
    Find("Cell 0 to 0/freeButton").SetActive(false);
    Find("Cell 0 to 0").Find("coinButton")->SetActive(true);
    Tap("GearPopup/coinButton");
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), Contains("No Have Coins to Buy Gear"));
    // 1,499 and 11 make 1,510, and the 10 left at the end show a price of 1,500.
    AddCoins(11);
    Tap("GearPopup/coinButton");

    KillAndRestart();
    PlayAlone();
    EXPECT_EQ(Coins(), 10);
    EXPECT_THAT(Worn("gears/"), Contains("gears/foam_hand"));
}

}  // namespace
}  // namespace game
