#include <fmt/format.h>
#include <functional>

#include "content/find/ToyTownPlan.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/modes/find/PasswordMachine.h"
#include "game/modes/find/QuestNPC.h"
#include "game/world/player/ThirdPersonController.h"
#include "support/GameTest.h"
#include "support/MapSurvey.h"

namespace test {
namespace {

using namespace game;
using testing::IsEmpty;

struct FindMap {
    GameMode mode;
    size_t markers;
};

/// The places that `holds` is true of, in words.
std::vector<std::string> Those(const std::vector<Vec3>& places, const std::function<bool(Vec3)>& holds) {
    std::vector<std::string> found;
    for (const Vec3 place : places) {
        if (holds(place)) found.push_back(fmt::format("{:.1f} {:.1f} {:.1f}", place.x, place.y, place.z));
    }
    return found;
}

class FindMapsTest : public GameTest, public testing::WithParamInterface<FindMap> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play(GetParam().mode);
        for (const auto& marker : FindTheBrainrotManager::Instance()->specialPos) markers.push_back(marker->Position());
    }

    std::vector<Vec3> markers;
};

TEST_P(FindMapsTest, MarkersStandApartInTheClearOnSolidGround) {
    const physics::Filter solid{layers::kSolid};
    const auto floats = [&](Vec3 place) {
        const auto ground = physics::Raycast({place + kUp, -kUp}, 2, solid);
        return !ground || std::abs(ground->point.y - place.y) > 0.35f;
    };
    const auto buried = [&](Vec3 place) {
        return !physics::OverlapBox(place + kUp * 3.5f, {4, 5, 4}, kNoRotation, solid).empty();
    };
    const auto crowded = [&](Vec3 place) {
        return std::ranges::count_if(markers, [&](Vec3 other) { return Distance(place, other) < 12; }) > 1;
    };
    EXPECT_EQ(markers.size(), GetParam().markers);
    EXPECT_THAT(Those(markers, floats), IsEmpty());
    EXPECT_THAT(Those(markers, buried), IsEmpty());
    EXPECT_THAT(Those(markers, crowded), IsEmpty());
}

TEST_P(FindMapsTest, EveryMarkerAndTheConveyorCanBeReachedAndNowhereIsATrap) {
    Bounds area;
    for (const Vec3 marker : markers) area.Add(marker);
    area = area.Grown(60);
    const Vec3 start = RequirePlayer().Position();

    MapSurvey locked(area);
    const auto missedBy = [&](const MapSurvey& survey) {
        return Those(markers, [&](Vec3 place) { return !survey.HasReached(place); });
    };
    locked.SetOutFrom(start);
    locked.UseJetpack();
    const size_t outOfReach = missedBy(locked).size();

    Find("#PasswordMachine").Require<PasswordMachine>().model->SetActive(false);
    MapSurvey open(area);
    open.SetOutFrom(start);
    open.SetOutFrom(Find("#Teleport").Require<Teleport>().telePos->Position());
    const auto needingTheJetpack = missedBy(open);
    if (const auto& manager = *FindTheBrainrotManager::Instance(); manager.pointA) {
        for (const float along : {0.25f, 0.5f, 0.75f}) {
            EXPECT_TRUE(open.HasReached(Lerp(manager.pointA->Position(), manager.pointB->Position(), along)))
                << "the conveyor, " << along << " of the way";
        }
    }
    open.UseJetpack();

    EXPECT_GE(outOfReach, 2u) << "the vault and the hidden place keep theirs";
    EXPECT_THAT(needingTheJetpack, testing::SizeIs(testing::AllOf(testing::Gt(0u), testing::Le(10u))));
    EXPECT_THAT(missedBy(open), IsEmpty());
    EXPECT_THAT(Those(open.Traps(), [](Vec3) { return true; }), IsEmpty());
}

TEST_P(FindMapsTest, TheCluesOnTheMapSpellTheVaultCode) {
    const std::string code = Find("#PasswordMachine").Require<PasswordMachine>().correctPassword;
    std::string spelt(code.size(), '_');
    for (const Object* sign : FindAll("ClueSign")) {
        const std::string text = sign->GetAllInChildren<ui::Text>().at(0)->text;
        std::string digits = text.substr(text.find('\n') + 1);
        std::erase(digits, ' ');
        if (digits.size() != code.size()) continue;  // a pointer to the others
        for (size_t i = 0; i < digits.size(); ++i) {
            if (std::isdigit(static_cast<unsigned char>(digits[i]))) spelt[i] = digits[i];
        }
    }
    EXPECT_EQ(spelt, code);
}

TEST_P(FindMapsTest, NobodySqueezesInBehindTheVaultsKeypad) {
    // Players who got in between the keypad's stand and the wall had the camera down upon them.
    const auto& machine = Find("#PasswordMachine").Require<PasswordMachine>();
    const Object& keypad = machine.GetObject();
    const float wall = keypad.ToLocal(machine.model->Position()).z;
    ASSERT_GT(wall, 0) << "the wall lies behind the stand";
    const auto open = [](Vec3 place) {
        return physics::OverlapBox(place, {1, 2, 1}, kNoRotation, {layers::kSolid}).empty();
    };
    std::vector<Vec3> behind;
    for (const float x : {-3.f, 0.f, 3.f}) behind.push_back(keypad.ToWorld({x, 2.5f, wall * 0.6f}));
    EXPECT_THAT(Those(behind, open), IsEmpty());
}

TEST_F(GameTest, ToyTownLeavesNoAlleyBetweenTheHedgeMazeAndItsEdge) {
    // In a gap this narrow the camera ends up buried in the hedge.
    Play(GameMode::FindTheBrainrot1);
    const auto open = [](Vec3 place) {
        return physics::OverlapBox(place, {1, 2, 1}, kNoRotation, {layers::kSolid}).empty();
    };
    std::vector<Vec3> behindTheMaze;
    for (float z = -60; z <= 60; z += 10) behindTheMaze.push_back({content::town::kEdge - 1.5f, 2.5f, z});
    EXPECT_THAT(Those(behindTheMaze, open), IsEmpty());
}

TEST_F(GameTest, CandyPeaksLetsNobodyUnderTheLowEndOfTheCakesWalk) {
    // Players stood here with their heads through the ramp, and the camera over it showed nothing but wafer.
    Play(GameMode::FindTheBrainrot3);
    const auto open = [](Vec3 place) {
        return physics::OverlapBox(place, {1, 2, 1}, kNoRotation, {layers::kSolid}).empty();
    };
    // Under a ramp, and under the peppermint at its top.
    EXPECT_THAT(Those({{-27.2f, 2.5f, 24.2f}, {-24, 2.5f, 34.3f}}, open), IsEmpty());
}

TEST_F(GameTest, NoCrackBetweenRocksOrPresentsHoldsThePlayer) {
    // Players who squeezed in had the camera buried in the rock or the boxes.
    const struct {
        GameMode map;
        std::vector<Vec3> places;
    } cases[] = {
        {GameMode::FindTheBrainrot2, {{-168, 0, 49}, {144.8f, 1, 99.2f}}},  // The west wall, the waterfall's pillar.
        {GameMode::FindTheBrainrot3, {{48, 0, -151.5f}, {49.5f, 0, -158.2f}, {66, 0, -159.8f}}},  // The presents.
    };
    const physics::Filter solid{layers::kSolid};
    // Room for the player, between walls that stand closer than the camera keeps to either side.
    const auto crack = [&](Vec3 place) {
        const auto ground = physics::Raycast({place + kUp * 40.f, -kUp}, 45, solid);
        if (!ground) return false;
        const Vec3 foot = ground->point;
        if (!physics::OverlapBox(foot + kUp * 2.5f, {1, 2, 1}, kNoRotation, solid).empty()) return false;
        const auto walled = [&](Vec3 across) {
            return std::ranges::all_of(std::array{3.f, 7.f, -3.f, -7.f}, [&](float height) {
                const Vec3 way = height > 0 ? across : -across;
                return physics::Raycast({foot + kUp * std::abs(height), way}, 2.4f, solid).has_value();
            });
        };
        return walled(kRight) || walled(kForward);
    };
    for (const auto& [map, places] : cases) {
        Play(map);
        EXPECT_THAT(Those(places, crack), IsEmpty()) << static_cast<int>(map);
        GoHome();
    }
}

TEST_F(GameTest, TheCameraStaysOnThePlayersSideOfATree) {
    // A snowy pine on Candy Peaks, with the player just past it, once filled the screen.
    Play(GameMode::FindTheBrainrot3);
    const Vec3 tree{-76, 0, 132};
    Warp({-86, 0, 135});
    Look(270, 10);
    Wait(1);
    const auto across = [](Vec3 place) { return Vec3(place.x, 0, place.z); };
    const Vec3 player = across(RequirePlayer().Position());
    EXPECT_LT(Distance(across(Camera::Main()->Position()), player), Distance(tree, player) - 1);
}

TEST_F(GameTest, NobodyWalksInUnderTheSlopeOfTheBankUnderTheSteps) {
    // From the pyramid's first terrace, the player once walked in under the steps beside it, into the bank that bears
    // them, where the camera stood among its faded faces and lost them.
    Play(GameMode::FindTheBrainrot2);
    Warp({-21.7f, 20.4f, -49.5f});
    Look(180, 10);
    Stick({0, 1});
    Wait(1);
    Stick({0, 0});
    EXPECT_GT(RequirePlayer().Position().z, -51.5f) << "the side of the steps is at -50.8";
}

/// Where the player stands on a map, and the way that the camera looks there.
struct Stand {
    GameMode map;
    Vec3 place;
    Vec2 look;
};

class CameraTest : public GameTest {
protected:
    /// Plays each map, stands there looking that way for `wait`, and asks `check`.
    void FromEach(std::initializer_list<Stand> stands, float wait, const std::function<void(const Stand&)>& check) {
        for (const Stand& stand : stands) {
            Play(stand.map);
            Warp(stand.place);
            Look(stand.look.x, stand.look.y);
            Wait(wait);
            check(stand);
            GoHome();
        }
    }
};

TEST_F(CameraTest, ItPassesWhatItCanRatherThanComeDownOnThePlayer) {
    const auto farOut = [&](const Stand& stand) {
        // Far out behind the player, rather than over their head.
        const Vec3 fromPlayer = Camera::Main()->Position() - RequirePlayer().Position();
        EXPECT_GT(Length(Flat(fromPlayer)), 7)
            << stand.place.x << ", " << stand.place.z << " from " << fromPlayer.y << " above";
    };
    FromEach(
        {// In the corner of a cottage and its eaves, the camera once sat in the player's hair.
         {GameMode::FindTheBrainrot3, {-42.2f, 0, 88.5f}, {180, 15}},
         // Backed into a dead end of the pyramid's maze under its ceiling, it once stood in the player's head.
         {GameMode::FindTheBrainrot2, {-8, 0, -97}, {0, 15}},
         // Under a pine's crown, it once showed the back of the player's head and nothing else.
         {GameMode::FindTheBrainrot3, {74, 3, 70}, {180, 8}},
         // Backed against a giant mushroom, it once stood over the player, so near that the player faded away.
         {GameMode::DontWakeBrainrot, {-50.35f, 4.9f, -124}, {0, 10}},
         // On the carousel with a horse's pole behind, the same.
         {GameMode::FindTheBrainrot1, {-195.5f, 1, -149.5f}, {0, 10}},
         // Against a leg of the big wheel, which leans over the player, the same.
         {GameMode::FindTheBrainrot1, {-228, 0.4f, -210}, {180, 10}},
         // Under a wagon's hood, backed against the canyon's wall, the same; and inside the handle of Candy Peaks' mug.
         {GameMode::FindTheBrainrot2, {-144, 4.4f, 120}, {270, 10}},
         {GameMode::FindTheBrainrot3, {115, 6.2f, 110}, {270, 15}},
         // Backed onto the Sugar Vault's door, the end of its keypad's stand, a clue sign's board, the hood over an
         // end of Toy Town's belt or the wall of its big top, it once looked down from over the player's head.
         {GameMode::FindTheBrainrot3, {-36.5f, 0, 106.7f}, {90, 10}},
         {GameMode::FindTheBrainrot3, {-38.4f, 0, 124}, {0, 10}},
         {GameMode::FindTheBrainrot3, {-34.2f, 0, 51.4f}, {180, 10}},
         {GameMode::FindTheBrainrot1, {-45, 0, -4}, {270, 10}},
         {GameMode::FindTheBrainrot1, {-193.5f, 0, -209}, {90, 10}},
         // Backed onto Dusty Canyon's wall, or into a corner of it, the same.
         {GameMode::FindTheBrainrot2, {-172.8f, 0, -91.4f}, {90, 10}},
         {GameMode::FindTheBrainrot2, {-173.4f, 0, -173.3f}, {90, 10}},
         // Backed onto the edge of Candy Peaks behind where a player starts, it once rose as far as it may, and
         // still stood so near that it looked down on the top of the player's head.
         {GameMode::FindTheBrainrot3, {-2.8f, 0, 171.3f}, {180, 10}},
         // Rather than rise far over the player's own pitch, looking down on the top of their head, it looks from
         // beyond through what it can: in an alley between two bases, beside a giant mushroom, by a house of Toy
         // Town and under a bank of Dusty Canyon's rock.
         {GameMode::DontWakeBrainrot, {-27.6f, 4.9f, 86.2f}, {0, 10}},
         {GameMode::DontWakeBrainrot, {-231.6f, 4.9f, -120}, {0, 10}},
         {GameMode::FindTheBrainrot1, {-184, 0.4f, 111.5f}, {180, 10}},
         {GameMode::FindTheBrainrot2, {-133.4f, 0, -140.9f}, {0, 10}}},
        1.5f, farOut);
}

TEST_F(CameraTest, WhatHidesThePlayerFromItOverThereIsSeenThrough) {
    const auto seenThrough = [](const Stand& stand) {
        const DrawList list = DrawList::Of(*Camera::Main());
        EXPECT_TRUE(std::ranges::any_of(list.meshes, [](const MeshDraw& draw) { return draw.opening > 0; }))
            << stand.place.x << ", " << stand.place.z;
    };
    FromEach(
        {// Along the side of the pyramid's steps, with them behind, the camera rises over them and once looked
         // down on nothing of the player but their hair.
         {GameMode::FindTheBrainrot2, {-25, 20.4f, -50}, {0, 10}},
         // Between a garden of Toy Town and its street, the same over the hedge.
         {GameMode::FindTheBrainrot1, {-218, 0.2f, -86}, {135, 25}},
         // And over the lowest floe of the stair by Candy Peaks' lake, and over the ore cart by Dusty Canyon's mine.
         {GameMode::FindTheBrainrot3, {90, 0.2f, 38}, {0, 30}},
         {GameMode::FindTheBrainrot2, {-138, 0.2f, 58}, {270, 10}},
         // Beside a wagon of Candy Peaks' train, on the walk under the icing of its cake and under the roof of its
         // cave, on a terrace of the pyramid under the cornice of the next, and wading beside the ship in Toy
         // Town's harbour, the camera once showed nothing of the player.
         {GameMode::FindTheBrainrot3, {102, 0.2f, 150}, {225, 10}},
         {GameMode::FindTheBrainrot3, {-6, 9.3f, 30}, {45, 10}},
         {GameMode::FindTheBrainrot3, {108, 18.7f, -138}, {225, 10}},
         {GameMode::FindTheBrainrot2, {-18, 51.2f, -114}, {225, 10}},
         {GameMode::FindTheBrainrot1, {18, -2.2f, 198}, {225, 10}},
         // On a base's first stairs, below its upper deck, the camera that had risen over the deck showed nothing but
         // the deck.
         {GameMode::DontWakeBrainrot, {-286, 20.6f, 134}, {0, 10}},
         // Before the locked door to the player's second floor, looking back from the stairs, it once stood behind the
         // door, which filled the screen.
         {GameMode::DontWakeBrainrot, {-165.5f, 4.9f, 127.35f}, {180, 15}},
         // Backing towards the stairs, past the low wall before them, the camera once showed the player without legs.
         {GameMode::DontWakeBrainrot, {-132, 4.9f, 126}, {180, 15}},
         // In Toy Town, so did the coin on the bank's roof, the hood over an end of the square's belt, a bale and
         // the loft in the barn, and a bollard on the jetty before a player wading beside it.
         {GameMode::FindTheBrainrot1, {-10, -2, 218}, {270, 10}},
         {GameMode::FindTheBrainrot1, {32, 18.4f, -58}, {45, 10}},
         {GameMode::FindTheBrainrot1, {-34, 0.4f, 8}, {0, 10}},
         {GameMode::FindTheBrainrot1, {176, 0.5f, -244}, {225, 10}},
         {GameMode::FindTheBrainrot1, {164, 5.4f, -244}, {90, 10}},
         // So did the helter-skelter's lowest steps, a rampart of the castle beside its stairs, the cap of a butte
         // over a ledge below it, a gateway's post before Candy Peaks' maze, and the block between the pyramid's top
         // flights of steps, with the disc on it, from over a player backed against it.
         {GameMode::FindTheBrainrot1, {-246, 0.2f, -150}, {180, 10}},
         {GameMode::FindTheBrainrot1, {-30, 28.7f, -192}, {90, 10}},
         {GameMode::FindTheBrainrot2, {-174, 43.5f, -174}, {270, 10}},
         {GameMode::FindTheBrainrot3, {-132, 11.4f, 60}, {315, 10}},
         {GameMode::FindTheBrainrot2, {0, 39, -63.8f}, {0, 15}}},
        2, seenThrough);
}

TEST_F(CameraTest, ItComesInPastWhatIsSeenThroughWithoutAJump) {
    // Walking on with the stick, as a house of Toy Town or a dinosaur's bones in Dusty Canyon came between, the
    // camera once jumped from 17.8 units out to 1.5 in a frame, and slid out again.
    struct Route {
        GameMode map;
        Vec3 place;
        float yaw;
        Vec2 stick;
    };
    for (const auto [map, place, yaw, stick] : {Route{GameMode::FindTheBrainrot1, {-45, 0, -4}, 270, {0.5f, 1}},
                                                Route{GameMode::FindTheBrainrot2, {-150, 0, -120}, 90, {0.5f, 1}}}) {
        Play(map);
        Warp(place);
        Look(yaw, 10);
        Wait(1.5f);
        Stick(stick);
        const Camera& camera = *Camera::Main();
        float reach = Distance(camera.Position(), camera.focus.value()), nearest = reach, steepest = 0;
        for (int frame = 0; frame < 360; ++frame) {
            Step();
            const float now = Distance(camera.Position(), camera.focus.value());
            steepest = std::max(steepest, reach - now);
            nearest = std::min(nearest, now);
            reach = now;
        }
        Stick({0, 0});
        EXPECT_LT(nearest, 12) << "something came between";
        EXPECT_LT(steepest, 3) << static_cast<int>(map);
        GoHome();
    }
}

TEST_F(CameraTest, BackedAgainstWhatItCannotRiseOverThePlayerIsLookedDownOnFromAbove) {
    FromEach(
        {// Against the high end of the pyramid's steps, with no room behind nor over them, the camera once stood in
         // the player's head, and the player vanished.
         {GameMode::FindTheBrainrot2, {-12, 20.4f, -50.6f}, {0, 10}},
         // On the walk up Candy Peaks' cake, backed against the sponge under the icing, the same: it showed the sky.
         {GameMode::FindTheBrainrot3, {8.7f, 11.8f, 26}, {0, 10}},
         // On a ledge between Toy Town's edge and a block, looking over the edge from beyond left the camera 2 units
         // from the player, whose figure faded away.
         {GameMode::FindTheBrainrot1, {-270, 0.2f, 186}, {315, 10}},
         // Under the crown of the pyramid's summit, the camera once stood in the player's head; and on the second
         // terrace, backed against the block between the flights of steps to the next.
         {GameMode::FindTheBrainrot2, {8, 61.4f, -106}, {0, 10}},
         {GameMode::FindTheBrainrot2, {0, 39, -63.8f}, {0, 15}}},
        2, [](const Stand& stand) {
            const Camera& camera = *Camera::Main();
            EXPECT_GT(Distance(camera.Position(), camera.focus.value()), 5) << stand.place.x << ", " << stand.place.z;
            EXPECT_GT(camera.Position().y - camera.focus->y, 5) << "from over the player";
            const Vec3 forward = camera.GetObject().Rotation() * kForward;
            EXPECT_GT(glm::dot(Flat(forward), YawDirection(stand.look.x)), 0.3f) << "and a little ahead of them";
            // The whole of the player, from head to foot, well inside the picture.
            for (const Vec3 point : {*camera.focus, RequirePlayer().Position()}) {
                const Vec3 seen = camera.WorldToViewport(point);
                EXPECT_GT(seen.y, 0.1f) << stand.place.x << ", " << stand.place.z << " at " << point.y;
                EXPECT_LT(seen.y, 0.9f) << stand.place.x << ", " << stand.place.z << " at " << point.y;
            }
        });
}

INSTANTIATE_TEST_SUITE_P(Maps, FindMapsTest,
                         testing::Values(FindMap{GameMode::FindTheBrainrot1, 172},
                                         FindMap{GameMode::FindTheBrainrot2, 30},
                                         FindMap{GameMode::FindTheBrainrot3, 30}),
                         [](const auto& info) { return std::string(ToString(info.param.mode)); });

}  // namespace
}  // namespace test
