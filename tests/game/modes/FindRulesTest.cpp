/*
 * Covers the rules of the find mode: saved collections and layouts, spawning, the conveyor, gacha
 * draws, tapping, popups with their adverts, and bots. The storage tests use a bare engine run,
 * while the others mostly call PlayYard, whose callback places the kit's pieces before play
 * begins. They then drive the game by taps, the back button, signals or direct calls and wait with
 * Wait or Until. Random results are judged by averages over many draws, so their tolerances depend
 * on the number of draws.
 */
#include <map>
#include <numeric>
#include <set>

#include "content/find/FindKit.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/modes/find/BotCtrl.h"
#include "game/modes/find/GachaBox.h"
#include "game/screens/find/MathFindPopup.h"
#include "support/FindTest.h"

namespace test {
namespace {

using namespace game;
using content::FindKit;
using testing::ElementsAre;
using testing::IsEmpty;

using FindPrefsTest = EngineTest;
using FindRulesTest = FindTest;

void AddMarkerRow(FindKit& kit, int count) {
    for (int i = 0; i < count; ++i) kit.Marker({i * 3.f - 80, 0, 60});
}

TEST_F(FindPrefsTest, TheCollectionMatchesByIdVariantAndRarityAcrossRuns) {
    const BrainRootConfig kind{.ID = 3, .Name = "Socko", .Source = BrainRootSource::Gold, .bonus = 2.5f};
    BrainrotFindModel model;
    std::vector<bool> added;
    for (int i = 0; i < 2; ++i) model.AddIfNotExists(kind, [&](bool isNew) { added.push_back(isNew); });
    EXPECT_THAT(added, ElementsAre(true, false));
    BrainrotPrefs::Save(model);
    // Comparing the whole text pins the key names, their order and the enums stored as numbers. A
    // changed format would leave collections saved earlier unreadable.
    EXPECT_EQ(
        Preferences::GetString(BrainrotPrefs::KEY),
        R"({"collection":[{"ID":3,"levelConfigs":{"instanceID":0},"Name":"Socko","Source":3,"bonus":2.5,)"
        R"("IsCollected":true,"visual":{"instanceID":0},"RarityBrainRoot":0,"brainRootPrefab":{"instanceID":0}}]})");

    Restart();
    model = BrainrotPrefs::Load();
    EXPECT_EQ(model.collection.at(0).bonus, kind.bonus);
    // ID, Source and RarityBrainRoot decide a match and Name does not. The two lookups below
    // differ from the saved kind in Source and in rarity alone.
    EXPECT_TRUE(model.IsCollected({.ID = 3, .Name = "Renamed", .Source = BrainRootSource::Gold}));
    EXPECT_FALSE(model.IsCollected({.ID = 3}));
    EXPECT_FALSE(model.IsCollected({.ID = 3, .Source = kind.Source, .RarityBrainRoot = RarityBrainRoot::RARE}));

    BrainrotPrefs::Clear();
    EXPECT_THAT(BrainrotPrefs::Load().collection, IsEmpty());
}

TEST_F(FindPrefsTest, UnreadableTextsAreKeptAsideReportedAndReadAsMissing) {
    struct Case {
        std::string key, text, keptAs;
        std::function<bool()> readsAsMissing;
    };
    const auto noLayouts = [] { return BrainrotSpawnPrefs::Load().empty(); };
    const auto noFinds = [] { return BrainrotPrefs::Load().collection.empty(); };
    // The cases share one store and depend on their order: the second text finds ".damaged" taken
    // by the first and goes to ".damaged2". The third has another key and starts at ".damaged"
    // again. Valid JSON with a wrong type is treated like a text that breaks off.
    for (const Case& each : {Case{BrainrotSpawnPrefs::KEY, "{\"datas\":[{", ".damaged", noLayouts},
                             Case{BrainrotSpawnPrefs::KEY, R"({"datas":7})", ".damaged2", noLayouts},
                             Case{BrainrotPrefs::KEY, R"({"collection":[{"ID":"three"}]})", ".damaged", noFinds}}) {
        SCOPED_TRACE(each.text);
        Preferences::SetString(each.key, each.text);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(each.readsAsMissing());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(each.key + each.keptAs));
        EXPECT_FALSE(Preferences::HasKey(each.key));
        EXPECT_EQ(Preferences::GetString(each.key + each.keptAs), each.text);
    }
}

TEST_F(FindRulesTest, ASmallMapTakesItsThirtyRarestAndSavesThem) {
    // There are 20 markers more than the 30 that are used, so the limit and the preference for
    // rare kinds both show. The markers are gone once the map is filled.
    PlayYard(2, [](FindKit& kit) { AddMarkerRow(kit, 50); });
    ASSERT_EQ(Manager().BrainrotFullInMap().size(), 30);
    for (const auto& brainrot : Manager().BrainrotFullInMap()) {
        EXPECT_GE(brainrot->Config().RarityBrainRoot, RarityBrainRoot::BRAINROOTGOD);
    }
    EXPECT_THAT(FindAll("Markers/Main"), IsEmpty());
    EXPECT_EQ(BrainrotSpawnPrefs::Load().at(0).spawns.size(), 30);
}

TEST_F(FindRulesTest, ASavedLayoutWinsOverTheMarkersAndSkipsKindsThatAreGone) {
    // Config 999 is not in the table and is skipped. The missing y of the position reads as 0, and
    // the unknown field is ignored. A rotation with y = 1 and w = 0 is a half turn, which may read
    // as 180 or -180, hence the abs below.
    Preferences::SetString(BrainrotSpawnPrefs::KEY, R"({"datas":[{"mapId":3,"spawns":[{"configId":999},
        {"configId":1,"position":{"x":30,"z":-9},"rotation":{"y":1,"w":0},"unknown":1}]}]})");
    PlayYard(3, [](FindKit& kit) { AddMarkerRow(kit, 5); });
    ASSERT_EQ(Manager().BrainrotFullInMap().size(), 1);
    const Object& placed = Manager().BrainrotFullInMap()[0]->GetObject();
    EXPECT_EQ(placed.Position(), Vec3(30, 0, -9));
    EXPECT_NEAR(std::abs(placed.Yaw()), 180, 0.1f);
}

TEST_F(FindRulesTest, TheConveyorReusesItsItemsAndFavoursFoundKinds) {
    PlayYard(1, [](FindKit& kit) { kit.Conveyor({-30, 0, 50}, {30, 0, 50}); });
    const BrainRootConfig& owned = *Manager().NormalSpawnConfigs().at(5);
    Manager().OnCollect(owned, [](bool) {});
    int riders = 0, ownedRiders = 0;
    for (int look = 0; look < 40; ++look) {
        Wait(3);
        for (const Object* rider : FindAll("#BrainRootController")) {
            ++riders;
            ownedRiders += rider->Require<BrainRootController>().IsTickShow();
        }
    }
    // A rider stays for moveDuration and a new one comes every spawnInterval, so their quotient is
    // the average number in view. About half the riders are of the one kind already found.
    EXPECT_NEAR(riders / 40.f, Manager().moveDuration / Manager().spawnInterval, 0.3f);
    EXPECT_NEAR(static_cast<float>(ownedRiders) / riders, 0.5f, 0.2f);
    const auto isOwned = [&](const auto& each) { return &each->Config() == &owned; };
    // Over the 120 seconds the found kind rides many times, yet at most 4 objects exist for it, so
    // items are being reused.
    EXPECT_LE(std::ranges::count_if(Manager().BrainrotFullInMap(), isOwned), 4);

    // A weight of 0 rules RARE out and leaves MYTHIC as the only choice, so a single draw is
    // enough.
    Manager().rarityWeights = {{RarityBrainRoot::RARE, 0}, {RarityBrainRoot::MYTHIC, 5}};
    EXPECT_EQ(Manager().GetRandomConfig()->RarityBrainRoot, RarityBrainRoot::MYTHIC);
}

TEST_F(FindRulesTest, GachaOddsCoverTheFirstFourPrizesOrThoseThatThereAre) {
    struct Case {
        size_t prizes;
        bool lucky;
        std::vector<float> weights;
    };
    const std::vector<BrainRootConfig> table(6);
    // The weights are 50, 35, 14 and 1, and luck multiplies the third and fourth by ten. Prizes
    // after the fourth are not drawn. Shares are taken of the weights in use: with two prizes the
    // first gets 50 / 85 = 0.59, luck or not.
    for (const Case& each :
         {Case{6, false, {50, 35, 14, 1, 0, 0}}, Case{4, true, {50, 35, 140, 10}}, Case{2, true, {50, 35}}}) {
        GachaBox box;
        EXPECT_EQ(box.GetRandomFromPool(each.lucky), nullptr);
        for (size_t i = 0; i < each.prizes; ++i) box.brainrotConfigPool.push_back(&table[i]);
        std::map<const BrainRootConfig*, float> shares;
        // The rows are equal in content and told apart by address. With 20,000 draws a share has a
        // standard deviation of up to 0.0035, so a much tighter tolerance than 0.009 would fail by
        // chance.
        for (int draw = 0; draw < 20'000; ++draw) shares[box.GetRandomFromPool(each.lucky)] += 1 / 20'000.f;
        const float total = std::accumulate(each.weights.begin(), each.weights.end(), 0.f);
        for (size_t i = 0; i < each.prizes; ++i) EXPECT_NEAR(shares[&table[i]], each.weights[i] / total, 0.009f) << i;
    }
}

TEST_F(FindRulesTest, OnlyTheChosenBoxOpensEvenWhenEmptyAndTheCooldownIsNotRestarted) {
    PlayYard(2, [](FindKit& kit) {
        kit.GachaBox({30, 0, 0});
        kit.GachaBox({60, 0, 0});
    });
    const auto boxes = FindAll("#GachaBox");
    boxes.at(1)->Require<GachaBox>().brainrotConfigPool.clear();
    std::vector<float> ticks;
    Manager().OnGachaCooldownTick.Connect(Manager(), [&](float left) { ticks.push_back(left); });
    // The second opening falls into the cooldown of the first. It still opens the box, but the
    // ticks must run from 10 to 0 once, without jumping back to 10.
    for (int opening = 0; opening < 2; ++opening) {
        Manager().OnOpenGacha.Emit(GachaBoxType::Box2, true);
        Wait(0.3f);
        EXPECT_EQ(boxes[0]->Find("Body")->Yaw(), 0);
        EXPECT_NE(boxes[1]->Find("Body")->Yaw(), 0);
        UntilPopup(kReveal, 2);
        Back();
    }
    Until([] { return !Manager().IsGachaCoolingDown(); }, 8);
    EXPECT_THAT(ticks, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
}

TEST_F(FindRulesTest, SurplusAnswerButtonsAreHiddenAndTheOthersDiffer) {
    ReachHome();
    auto& quiz = *OpenPopup<MathFindPopup>();
    while (quiz.uI_MathFindResults.size() < 15) {
        auto& button = quiz.GetObject().AddChild("answer").Add<UI_MathFindResult>();
        button.txtRs = button.GetObject().Add<ui::Text>();
        quiz.uI_MathFindResults.emplace_back(button);
    }
    quiz.UpdateContent({});
    std::set<int> answers;
    for (const Object* button : FindAll("answer")) answers.insert(button->Require<UI_MathFindResult>().value);
    EXPECT_EQ(FindAll("answer").size(), 13);
    EXPECT_EQ(answers.size(), 13);
    // Thirteen different whole numbers that span 12 leave no gaps, so the answers are consecutive.
    EXPECT_EQ(*answers.rbegin() - *answers.begin(), 12);
}

TEST_F(FindRulesTest, ATapPassesThroughSceneryButNotThroughTheScreenNorFromAfar) {
    PlayYard(2, [](FindKit& kit) {
        kit.Teacher({0, 0, -40}, 0);
        // The wall stands five units in front of the teacher. The tap from 22 units does nothing
        // because of the distance, while the later one from 9 gets through the wall.
        content::MapBuilder(Object::Create("Wall")).Block({0, 5, -35}, {20, 10, 1});
    });
    const Object& teacher = Find("TeacherStand/Teacher");
    StandOff({0, 0, -40}, kForward, 22);
    Tap(teacher);
    EXPECT_THAT(OpenPopups(), IsEmpty());

    StandOff({0, 0, -40}, kForward, 9);
    OpenSamplePopup("FreeSkinPopup");
    UntilPopup("FreeSkinPopup");
    // These touches land on the teacher's pixel at a valid distance, so only the open popup can be
    // what stops them.
    for (const auto phase : {input::TouchPhase::Down, input::TouchPhase::Up}) Touch(3, phase, *PixelOf(teacher));
    EXPECT_THAT(OpenPopups(), ElementsAre("FreeSkinPopup"));
    Back();
    UntilGone("FreeSkinPopup");
    Tap(teacher);
    UntilPopup("MathFindPopup", 1);
    Back();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FindRulesTest, TheBackButtonClosesLikeTheCloseButtonAndOnlyDecliningAsksForAnInterstitial) {
    // High limits and zero waiting times let an interstitial follow every declined popup in turn.
    // The restart has to come before PlayYard, as it begins a new run.
    RestartWithRemoteValues(R"({"ads_monetize": {"Reward": {"isActive": true, "adsMax": 99},
        "Inter": {"isActive": true, "adsMax": 99, "adsScriptActivationTime": 0, "cappingTime": 0}}})");
    PlayYard(2, [](FindKit&) {});
    for (const std::string popup : {kReveal, "FreeGiftPopup", "FreeSkinPopup"}) {
        OpenSamplePopup(popup);
        UntilPopup(popup);
        Wait(2);
        Back();
        Step(2);
        EXPECT_EQ(FullScreenAd(), services::AdFormat::Interstitial) << popup;
        WatchAd();
        EXPECT_EQ(Time::Scale(), 1);
    }
    OpenSamplePopup("FreeSkinPopup");
    UntilPopup("FreeSkinPopup");
    Wait(2);
    // Accepting shows an advert of its own, and no interstitial may follow it.
    Tap("claimButton");
    WatchAd();
    Wait(0.5f);
    EXPECT_FALSE(FullScreenAd());
}

TEST_F(FindRulesTest, TheQuizzesAndTheLuckyBoxCloseByTheBackButtonAsByTheirCloseButton) {
    // Interstitials are switched on here as well, so their absence after closing comes from the
    // popups and not from the settings.
    RestartWithRemoteValues(R"({"ads_monetize": {"MREC": {"isActive": true},
        "Inter": {"isActive": true, "adsMax": 99, "adsScriptActivationTime": 0, "cappingTime": 0}}})");
    PlayYard(2, [](FindKit&) {});
    for (const std::string popup : {"MathFindPopup", "BrainrotQuestNamePopup", "LuckyBoxPopup"}) {
        for (const bool byBack : {false, true}) {
            SCOPED_TRACE(popup + (byBack ? " by the back button" : " by its close button"));
            OpenSamplePopup(popup);
            UntilPopup(popup);
            Wait(1);
            EXPECT_EQ(Time::Scale(), 0);
            EXPECT_TRUE(IsVisible("mediumRectangle"));
            byBack ? Back() : Tap(popup + "/closeButton");
            UntilGone(popup);
            Step(2);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_FALSE(IsVisible("mediumRectangle"));
            EXPECT_FALSE(FullScreenAd());
            EXPECT_THAT(OpenPopups(), IsEmpty());
        }
    }
}

TEST_F(FindRulesTest, ABotWandersBetweenItsWaypointsAlsoAfterAKnockbackOrAHop) {
    PlayYard(2, [](FindKit& kit) { kit.Bot({{-20, 0, 50}, {20, 0, 50}}); });
    auto& bot = Find("#BotCtrl").Require<BotCtrl>();
    // The stops at 0 put the knockback and the hop in the middle of a walk, where the bot must
    // pick up its route again by itself.
    const auto reaches = [&](float x) { Until([&] { return Distance(bot.Position(), {x, 0, 50}) < 1.5f; }); };
    reaches(-20);
    reaches(0);
    bot.Knockback(kForward, 6);
    reaches(20);
    reaches(0);
    bot.OnJump();
    reaches(-20);
    bot.OnMovement();
    reaches(20);
}

TEST_F(FindRulesTest, ABotWithoutWaypointsStandsUntilThePlayerIsNearAndCanBeDodged) {
    PlayYard(2, [](FindKit& kit) {
        kit.Bot({{0, 0, 30}});
        // Takes away the waypoint that was needed to place the bot, so it has nowhere to wander.
        scenes::Find<BotCtrl>()->Initializing({});
    });
    const Object& bot = Find("#BotCtrl");
    // At z = 19 the player is 11 units away and the bot must not move. At z = 21 it is 9 units and
    // the bot gives chase, so its range of notice lies in between.
    Warp({0, 0, 19});
    Wait(3);
    EXPECT_LT(Distance(bot.Position(), {0, 0, 30}), 0.5f);

    Warp({0, 0, 21});
    Until([&] { return Distance(bot.Position(), RequirePlayer().Position()) < 1.7f; }, 2, "the chase");
    Warp({0, 0, 14});
    Wait(2.5f);
    EXPECT_FALSE(RequirePlayer().IsStunned()) << "the first blow misses, and the next is three seconds later";
    Until([] { return RequirePlayer().IsStunned(); }, 1.2f, "the second blow");
}

TEST_F(FindRulesTest, ABotSortsSearchesAndPrunesItsWaypoints) {
    PlayYard(2, [](FindKit& kit) { kit.Bot({{0, 0, 50}}); });
    auto& bot = Find("#BotCtrl").Require<BotCtrl>();
    bot.StopAgent();
    BotCtrl::Waypoints points;
    for (const Vec3 place : {Vec3(30, 5, 50), {4, 0, 50}, {-30, 9, 50}, {40, 5, 50}}) {
        points.emplace_back(Object::Create("point", place));
    }
    // The heights are 5, 0, 9 and 5. Points of equal height keep their order in the list, so
    // points[0] comes before points[3].
    EXPECT_THAT(BotCtrl::GetTopNHighestWaypoints(points, 3), ElementsAre(points[2], points[0], points[3]));
    EXPECT_EQ(BotCtrl::GetTopNHighestWaypoints(points, 9).size(), 4u);
    EXPECT_EQ(bot.GetNearestTransform(points), points[1]);
    EXPECT_FALSE(bot.GetNearestTransform({}));

    Bounds spread;
    // Points within 5 units spread over nearly 10 in x and z, and 200 of them come close to that.
    // The height must not vary, so the expected y size is 0.
    for (int i = 0; i < 200; ++i) spread.Add(BotCtrl::GetRandomAround({1, 2, 3}, 5));
    EXPECT_LT(Distance(spread.Centre(), {1, 2, 3}), 1);
    EXPECT_LT(Distance(spread.Size(), {9.5f, 0, 9.5f}), 1.5f);

    // The Step lets the destruction take effect, so that the list handed to the bot holds a dead
    // entry. Pruning removes it and keeps the order of the rest.
    points[1]->Destroy();
    Step();
    bot.Initializing(points);
    bot.ClearMissingPoint();
    EXPECT_THAT(bot.waypoints, ElementsAre(points[0], points[2], points[3]));
}

}  // namespace
}  // namespace test
