/*
 * Plays the find mode as a player would, by walking, tapping and watching ads, and checks what is
 * then on screen or in the game's state. FindModeTest covers the rules of the mode: finds, hints,
 * boosters, gifts and bots. FindFittingsTest repeats its tests on maps 1 to 3 for the things that
 * stand there: quest givers, gacha box, keypad, teleport and statue. Both lean on the order of
 * steps, since a popup has to be closed or a guide line hidden before the next one can be waited
 * for.
 */
#include <sstream>

#include "content/world/MapBuilder.h"
#include "content/world/Props.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Physics.h"
#include "game/core/GameSingleton.h"
#include "game/data/OwnedItemServices.h"
#include "game/modes/find/BotCtrl.h"
#include "game/modes/find/GachaBox.h"
#include "game/modes/find/PasswordMachine.h"
#include "game/screens/find/ShowBrainrotFindPopup.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/tutorial/LineDirectionSystem.h"
#include "support/Files.h"
#include "support/FindTest.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test starts its own map, as some need a yard, remote values or the conveyor, which the
// shared helpers would rule out.
class FindModeTest : public FindTest {
protected:
    /// Into map 1, with the conveyor's riders sent out of the way of the guide line.
    void PlayWithoutConveyor() {
        PlayMap(1);
        // With both ends 900 higher, whatever rides between them is far out of reach.
        for (const auto& end : {Manager().pointA, Manager().pointB}) end->SetPosition(end->Position() + kUp * 900.f);
        // One full ride lets those already under way finish. The line is hidden after that, so
        // AwaitGuideLine does not return a target that was picked earlier.
        Wait(Manager().moveDuration);
        LineDirectionSystem::Instance()->Hide();
    }

    BrainRootController& AwaitGuideLine() {
        // A target that is still set ends the wait at once, so a test that wants the next one has
        // to hide the line first.
        Until([] { return static_cast<bool>(LineDirectionSystem::Instance()->Target()); }, 6, "the guide line");
        return LineDirectionSystem::Instance()->Target()->Require<BrainRootController>();
    }

    /// Name, place and tick of the brainrots on the markers.
    static std::vector<std::string> Layout() {
        std::vector<std::string> layout;
        // The brainrots on markers come first in the manager's list, so the number of markers
        // bounds the loop and leaves out the conveyor's riders.
        for (size_t i = 0; i < Manager().specialPos.size(); ++i) {
            const BrainRootController& each = *Manager().BrainrotFullInMap().at(i);
            layout.push_back(each.Config().brainRootPrefab.key + testing::PrintToString(each.Position()) +
                             (each.IsTickShow() ? " found" : ""));
        }
        return layout;
    }

    void HoldButton(const char* name, float seconds) {
        // The pixel is kept for the release, which then works even if the button has gone from the
        // screen meanwhile.
        const Vec2 pixel = PixelOf(Find(name)).value();
        Touch(5, input::TouchPhase::Down, pixel);
        Wait(seconds);
        Touch(5, input::TouchPhase::Up, pixel);
    }
};

TEST_F(FindModeTest, AFindIsRevealedCountedAndRememberedWithTheLayout) {
    PlayWithoutConveyor();
    EXPECT_THAT(Texts("txtProgressFind"), ElementsAre("0/220"));
    const Vec3 start = RequirePlayer().Position();
    BrainRootController& found = AwaitGuideLine();
    EXPECT_EQ(Walk(found.GetObject()), WalkEnd::Popup);
    EXPECT_EQ(CloseReveal(), found.Config().Name);
    EXPECT_THAT(Texts("txtProgressFind"), ElementsAre("1/220"));
    EXPECT_TRUE(found.IsTickShow());

    // Walking away first makes the second visit a new approach. It must end in arrival and a mere
    // notice, where the first ended in a popup.
    Walk(start);
    EXPECT_EQ(Walk(found.GetObject()), WalkEnd::Arrived);
    UntilVisible("notice/iconBrainrot", 1);
    EXPECT_THAT(OpenPopups(), IsEmpty());

    const auto layout = Layout();
    // With another seed, an equal layout can only come from what was saved, not from the same
    // random draw.
    settings.seed = 77;
    KillAndRestart();
    PlayMap(1);
    EXPECT_EQ(Layout(), layout);
    EXPECT_THAT(Texts("txtProgressFind"), ElementsAre("1/220"));
}

TEST_F(FindModeTest, TheConveyorBringsKindsThatStandNowhereElse) {
    PlayMap(1);
    // The player stays in the conveyor's path, two fifths of the way along, and waits for a rider
    // to come to them.
    Warp(Lerp(Manager().pointA->Position(), Manager().pointB->Position(), 0.4f) + kUp);
    const std::string name = CloseReveal();
    // Name and collected mark must belong to the same entry, or another find could satisfy the
    // check.
    const auto isTheFind = [&](const BrainRootConfig* each) { return each->Name == name && each->IsCollected; };
    EXPECT_TRUE(std::ranges::any_of(Manager().NormalSpawnConfigs(), isTheFind));
}

TEST_F(FindModeTest, ThePlayAreaIsThereAndSpawnsNothingThroughARefill) {
    PlayMap(1);
    const Ref<PlayAreaController> area = GameSingleton::Instance()->playAreaController;
    ASSERT_TRUE(area);
    // Past the main mode's first refill, which would fault here without a floor to fill.
    Wait(11);
    EXPECT_TRUE(area);
}

TEST_F(FindModeTest, TheJetpackFliesForFifteenSecondsWithItsOwnButtons) {
    PlayMap(1);
    const float ground = RequirePlayer().Position().y;
    Tap("flyBoostButton");
    WatchAd();
    EXPECT_FALSE(IsVisible("jumpButton"));
    HoldButton("upButton", 1.5f);
    Wait(2);
    const float height = RequirePlayer().Position().y - ground;
    EXPECT_GT(height, 25);
    HoldButton("downButton", 0.5f);
    // Half a second on the button costs about 11 in height.
    EXPECT_NEAR(RequirePlayer().Position().y - ground, height - 11, 2);

    // By now 1.5 + 2 + 0.5 = 4 seconds have been flown. Ten more make 14, just short of the end,
    // and another three make 17, which leaves time to fall and land.
    Wait(10);
    EXPECT_TRUE(RequirePlayer().IsUsingJetPack());
    Wait(3);
    EXPECT_NEAR(RequirePlayer().Position().y, ground, 0.5f);
    EXPECT_TRUE(IsVisible("jumpButton"));
    EXPECT_FALSE(IsVisible("upButton"));
}

TEST_F(FindModeTest, LaddersAndBouncePadsLeadUp) {
    PlayYard(2, [](content::FindKit&) {
        content::MapBuilder map(Object::Create("Tower"));
        // The block reaches from z = -20 to -80 with its roof at 20. The ladder stands just before
        // its near face and is as high as the roof, and the pad lies on the roof 25 further in.
        map.Block({0, 10, -50}, {20, 20, 60});
        map.Ladder({0, 0, -19.2f}, 20, 180, kWhite);
        content::AddBouncePad({0, 20, -45}, 60);
    });
    const auto height = [] { return RequirePlayer().Position().y; };
    // The stick is pushed once and never let go, so climbing, stepping off and reaching the pad
    // all have to work from walking forward.
    Stick({0, 1});
    Until([] { return RequirePlayer().IsClimbing(); }, 2, "the ladder");
    Until([] { return RequirePlayer().Position().z < -25; }, 3, "the roof");
    EXPECT_NEAR(height(), 20.5f, 1.5f);
    Until([&] { return height() > 39; }, 2, "the bounce");
}

TEST_F(FindModeTest, HintsEndAfterTwoFindsButTheBoosterStillPoints) {
    PlayWithoutConveyor();
    for (int find = 0; find < 2; ++find) {
        Warp(AwaitGuideLine().Position());
        CloseReveal();
        // Without this the line to the brainrot just found could pass for the next hint.
        LineDirectionSystem::Instance()->Hide();
    }
    // Far longer than the 6 seconds in which AwaitGuideLine expects a hint, so a third one would
    // have shown by now.
    Wait(11);
    EXPECT_FALSE(LineDirectionSystem::Instance()->Target());

    Tap("findBoostButton");
    WatchAd();
    ASSERT_TRUE(LineDirectionSystem::Instance()->Target());
    EXPECT_FALSE(LineDirectionSystem::Instance()->Target()->Require<BrainRootController>().IsTickShow());
}

TEST_F(FindModeTest, TheFreeGiftComesByPlayTimeAndGivesTheBoosterThatItShows) {
    RestartWithRemoteValues(R"({"time_show_free_gift_popup_find_mode": 3})");
    PlayMap(1);
    std::vector<BoosterType> given;
    Manager().OnUsingBoost.Connect(Manager(), [&](BoosterType type, bool on) {
        // The signal also reports boosters that end, and those must not count as given.
        if (on) given.push_back(type);
    });
    UntilPopup("FreeGiftPopup", 4);
    // The popup stays open for more than three times the interval. If that time counted, the next
    // gift would be due at once, and the check after another 2 seconds would find it.
    Wait(10);
    Back();
    Wait(2);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(given, IsEmpty());

    std::vector<BoosterType> shown;
    // Goes on until both kinds of booster have been offered: after Fly, Fly it continues, and
    // after Fly, Fly, AutoFind the first and last differ and it stops.
    while (shown.size() < 2 || shown.front() == shown.back()) {
        UntilPopup("FreeGiftPopup", 4);
        shown.push_back(Texts("txtBoostName").at(0) == "Fly" ? BoosterType::Jectpack : BoosterType::AutoFind);
        Tap("claimButton");
        WatchAd();
        EXPECT_EQ(Time::Scale(), 1);
    }
    // Comparing the whole lists shows that each claim gave one booster, in the order shown.
    EXPECT_EQ(given, shown);
}

TEST_F(FindModeTest, ABotKnocksThePlayerOverAndIsKnockedBack) {
    Play(GameMode::FindTheBrainrot1);
    // A reveal would open a popup in the middle of the fight.
    for (const auto& brainrot : Manager().BrainrotFullInMap()) brainrot->SetActive(false);
    auto& bot = Find("#BotCtrl").Require<BotCtrl>();
    // The player is put 6 ahead of the bot, in the direction that it is going.
    StandOff(bot.Position(), bot.GetDirect(), 6);
    Until([] { return RequirePlayer().IsStunned(); }, 3, "the bot's blow");
    Until([] { return !RequirePlayer().IsStunned(); }, 10, "the player to get up");

    // Three back along the player's own facing puts the bot right in front of them, where the blow
    // lands.
    Warp(bot.Position() - RequirePlayer().GetObject().Forward() * 3.f);
    RequirePlayer().UseShield(5);
    Tap("attackButton");
    Until([&] { return bot.IsKnockback(); }, 1, "the player's blow");
    // Taken as the knockback begins, so that the distance measures the flight alone.
    const Vec3 takeOff = bot.Position();
    Until([&] { return bot.IsStunned(); }, 1, "the landing");
    EXPECT_GT(Distance(bot.Position(), takeOff), 8);
}

/// The fittings of every map, each played where it stands. The brainrots are taken away, so that none is found.
class FindFittingsTest : public FindTest, public testing::WithParamInterface<int> {
protected:
    FindFittingsTest() {
        PlayMap(GetParam());
        for (const auto& brainrot : Manager().BrainrotFullInMap()) {
            // Only the reach is switched off, not the brainrot itself, so that the teleport test
            // can turn one on again and find it.
            brainrot->GetObject().Find("Reach")->SetActive(false);
        }
    }

    // Works for givers whose stand is called by their name plus "Stand". The component is handed
    // back so that a test can compare the prize with the giver's pool.
    QuestNPC& TapQuestGiver(const char* name, const char* popup) {
        const Object& stand = Find(std::string(name) + "Stand");
        StandOff(stand.Position(), stand.Forward(), 9);
        Object& giver = *stand.Find(name);
        Tap(giver);
        UntilPopup(popup, 1);
        return giver.Require<QuestNPC>();
    }

    void Answer(bool rightly) {
        std::istringstream sum(Texts("txtCal").at(0));
        int a = 0, b = 0;
        std::string sign;
        sum >> a >> sign >> b;
        // A sign other than +, - and / counts as multiplication.
        const int right = sign == "+" ? a + b : sign == "-" ? a - b : sign == "/" ? a / b : a * b;
        for (const Object* button : FindAll("answer")) {
            // For "7 - 3" the right label is "4": with rightly set, the button reading "4" is
            // tapped, otherwise the first one that reads something else.
            if ((TextsOf(*button).at(0) == std::to_string(right)) == rightly) return Tap(*button);
        }
        FAIL() << "no such answer to " << sum.str();
    }

    /// From the side that has the most room.
    void StandBeside(Vec3 place, float distance) {
        // Rates a side by the free distance at height 4, up to 40, or by 0 if there is no floor 9
        // away within 2 above or below the place. With ratings of 12, 40, 40 and 0 the player
        // stands at yaw 90, as the first of equal sides wins.
        const auto room = [place](float yaw) {
            const Vec3 side = YawDirection(yaw);
            const auto wall = physics::Raycast({place + side * 4.f + kUp * 4.f, side}, 40, {layers::kSolid});
            const bool floor = physics::Raycast({place + side * 9.f + kUp * 2.f, -kUp}, 4).has_value();
            return !floor ? 0 : wall ? wall->distance : 40;
        };
        StandOff(place, YawDirection(std::ranges::max({0.f, 90.f, 180.f, 270.f}, {}, room)), distance);
    }

    void WalkInto(const Object& box) {
        StandBeside(box.Position(), 9);
        Stick({0, 1});
        UntilPopup("LuckyBoxPopup", 2);
        // The stick is released only after the popup is up, as the walk is what triggers it.
        Stick({0, 0});
    }

    void TapKeys(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) Tap("Keypad/Key" + key);
    }
};

INSTANTIATE_TEST_SUITE_P(Maps, FindFittingsTest, testing::Values(1, 2, 3), testing::PrintToStringParamName());

TEST_P(FindFittingsTest, TheTeacherShowsThePrizeForThreeRightAnswersOnly) {
    TapQuestGiver("Teacher", "MathFindPopup");
    // One wrong answer among the three loses the prize, though the questions still run to their
    // end.
    for (const bool rightly : {true, false, true}) Answer(rightly);
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());

    const QuestNPC& teacher = TapQuestGiver("Teacher", "MathFindPopup");
    // The titles start from 0 again, so nothing of the failed round is carried over.
    for (const char* title : {"Question 0", "Question 1", "Question 2"}) {
        EXPECT_THAT(Texts("MathFindPopup/title"), ElementsAre(title));
        Answer(true);
    }
    EXPECT_EQ(CloseReveal(), teacher.brainrotConfigPool.at(0)->Name);
    // The prize is shown to the player but does not add to the finds of the map.
    EXPECT_EQ(Manager().BrainrotCollected(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(FindFittingsTest, TheWorkerTakesTheNameOnTheExhibitOrFromTheHint) {
    StandOff(Find("Exhibit").Position(), Find("Exhibit").Forward(), 10);
    const std::string name = Texts("Exhibit").at(0);
    TapQuestGiver("Worker", "BrainrotQuestNamePopup");
    // The trailing space alone makes the answer wrong.
    Type(name + " ");
    Tap("submitButton");
    UntilPopup("ToastPopup", 1);
    EXPECT_THAT(Texts("ToastPopup"), ElementsAre("INCORRECT!"));
    // The name is tapped in without clearing anything, so the field must have been emptied after
    // the wrong answer.
    for (const char letter : name) Tap(letter == ' ' ? "keySpace" : std::string("key") + char(std::toupper(letter)));
    Tap("submitButton");
    EXPECT_EQ(CloseReveal(), name);

    // The quest can be taken again after it was solved, and this time the hint fills in the name.
    TapQuestGiver("Worker", "BrainrotQuestNamePopup");
    Tap("hintButton");
    WatchAd();
    Tap("submitButton");
    EXPECT_EQ(CloseReveal(), name);
}

TEST_P(FindFittingsTest, AGachaBoxOpensFreelyThenOnlyByAdUntilItsCooldownIsOver) {
    const Object& box = Find("#GachaBox");
    std::vector<std::string> prizes;
    for (const BrainRootConfig* prize : box.Require<GachaBox>().brainrotConfigPool) prizes.push_back(prize->Name);
    WalkInto(box);
    Tap("btnOpenNormalGacha");
    EXPECT_THAT(prizes, Contains(CloseReveal()));
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty()) << "it is offered once a visit";

    WalkInto(box);
    EXPECT_FALSE(IsVisible("btnOpenNormalGacha"));
    // The time left is cut to whole seconds, so 5.7 reads "5s".
    EXPECT_THAT(Texts("cooldownText"), ElementsAre(std::to_string(int(Manager().GachaRemainTime())) + "s"));
    UntilVisible("btnOpenNormalGacha", 8);
    Tap("luckyButton");
    WatchAd();
    const BrainRootConfig& foundMeanwhile = *box.Require<GachaBox>().brainrotConfigPool.back();
    // Stands for a find made while the box still spins. Its popup must keep its own name when the
    // spin ends, and the box's prize has to wait until that popup is closed.
    ShowBrainrotFindPopup::Reveal(&foundMeanwhile);
    UntilPopup("ShowBrainrotFindPopup", 1);
    Wait(2);  // Past the end of the spin.
    EXPECT_THAT(Texts("txtBrainrotName"), ElementsAre(foundMeanwhile.Name));
    Tap("ShowBrainrotFindPopup/closeButton");
    Wait(1);
    EXPECT_THAT(prizes, Contains(CloseReveal())) << "the box's own prize, after the find made during its spin";
    EXPECT_TRUE(Manager().IsGachaCoolingDown());
}

TEST_P(FindFittingsTest, TheKeypadOpensTheVaultForItsCodeAlone) {
    const Object& keypad = Find("Keypad");
    const std::string code = keypad.Require<PasswordMachine>().correctPassword;
    StandOff(keypad.Position(), -keypad.Forward(), 5);
    TapKeys({"1", "8"});
    EXPECT_THAT(Texts("displayText"), ElementsAre("18**"));
    // Two digits are not the code, so the entry is wiped and the door stays shut.
    TapKeys({"OK"});
    EXPECT_THAT(Texts("displayText"), ElementsAre("****"));
    EXPECT_TRUE(IsVisible("VaultDoor"));

    TapKeys({"0", "C"});
    // The digit after the full code must be ignored, as the display and the door prove below. The
    // inner braces make a string out of the single character.
    for (const char digit : code + "7") TapKeys({{digit}});
    TapKeys({"OK"});
    EXPECT_THAT(Texts("displayText"), ElementsAre(code));
    EXPECT_FALSE(IsVisible("VaultDoor"));
}

TEST_P(FindFittingsTest, OneWhoWalksUpToTheKeypadHidesNoneOfItsKeys) {
    const Object& keypad = Find("Keypad");
    StandOff(keypad.Position(), -keypad.Forward(), 12);
    Stick({0, 1});
    Wait(1.5f);
    Stick({0, 0});
    Wait(1);
    ASSERT_LT(Distance(RequirePlayer().Position(), keypad.Position()), 8) << "they stand at its counter";

    // As low as the maps start looking, and steeper.
    for (const float pitch : {11.f, 20.f}) {
        Look(YawOf(keypad.Forward()), pitch);
        Wait(0.5f);
        const Vec3 eye = Camera::Main()->Position();
        // The bounds are a box around the whole model, so the check is stricter than the visible
        // outline.
        const Bounds body = Find("#SkinPlayer").Require<ModelRenderer>().WorldBounds();
        for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "OK"}) {
            const Vec3 middle = Find(std::string("Keypad/Key") + key).Position();
            const float length = Distance(eye, middle);
            // The ray is cut off at the key, so only a body between the camera and the key counts.
            EXPECT_FALSE(body.IsPiercedBy({eye, (middle - eye) / length}, length)) << key << " at " << pitch;
        }
    }
}

TEST_P(FindFittingsTest, TheTeleportLeadsToAHiddenFindAndRespawningLeadsBack) {
    const Vec3 start = RequirePlayer().Position();
    const Object& pad = Find("#Teleport");
    StandBeside(pad.Parent()->Position(), 7);
    Tap(pad);
    Wait(1);
    EXPECT_LT(Distance(RequirePlayer().Position(), pad.Require<Teleport>().telePos->Position()), 1);
    // The analytics name the parent of the pad, which tells one teleport from another.
    EXPECT_THAT(ReadFile(DataFolder() + "/analytics.jsonl"), HasSubstr(pad.Parent()->name));

    Object& hidden = Find("#BrainRootController");
    // Undoes for this one brainrot what the fixture's constructor did to them all.
    hidden.Find("Reach")->SetActive(true);
    Walk(hidden);
    CloseReveal();
    EXPECT_TRUE(IsVisible("handTUT"));

    Tap("spawnButton");
    Wait(1);
    EXPECT_LT(Distance(RequirePlayer().Position(), start), 1);
    EXPECT_FALSE(IsVisible("handTUT"));
    // Going back to the start must also end the state of being in the hiding place.
    EXPECT_FALSE(RequirePlayer().isHideBox);
}

TEST_P(FindFittingsTest, TheStatuesSkinIsOwnedAndWornAfterAnAd) {
    const Object& statue = Find("SkinStatue");
    StandOff(statue.Position(), statue.Forward(), 10);
    // Gives the sign time to turn to the camera. A dot product above 0.999 means that the two
    // directions differ by less than 3 degrees.
    Step(2);
    EXPECT_GT(glm::dot(statue.Find("labelCanvas")->Forward(), Camera::Main()->GetObject().Forward()), 0.999f)
        << "its sign reads rightly";
    Stick({0, 1});
    UntilPopup("FreeSkinPopup", 2);
    Stick({0, 0});
    // Read before claiming, while the popup is still open.
    const std::string name = Texts("FreeSkinPopup/nameText").at(0);
    Tap("claimButton");
    WatchAd();

    const auto& skins = ServiceLocator::Resolve<SkinShopDataController>();
    const SkinShopConfig& worn = *skins.GetSkinShopConfig(skins.GetIdSelectedSkinShop());
    EXPECT_EQ(worn.name, name);
    EXPECT_TRUE(skins.IsSkinShopUnlocked(worn.ID));
    // Compares addresses, so it relies on Load returning the same object for the same model.
    EXPECT_EQ(Find("#SkinPlayer").Require<ModelRenderer>().GetModel(), &Model::Load(worn.model));
}

}  // namespace
}  // namespace test
