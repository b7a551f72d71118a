/*
 * Plays whole scenes against the sleeping boss and checks when it wakes, whom it hits and how a
 * floored player recovers. Begin restarts the game, switches the rivals off and fetches the boss;
 * the sleep helpers read that reference, so a test calls Begin first. Two further helpers stage a
 * single theft and report its outcome as a bool, which the statistical test adds up over seeds,
 * places and rarities.
 */
#include "content/steal/StealLayout.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "game/world/boss/BossController.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;
using content::steal::At;
using testing::Contains;
using testing::ElementsAre;

class Boss : public StealTest {
protected:
    /// The shield offer is due after `offerSeconds`.
    void Begin(int offerSeconds = 9999) {
        RestartWithRemoteValues(R"({"time_show_online_time_reward_popup": 9999,
            "time_show_free_gift_popup_dont_weak_mode": )" +
                                std::to_string(offerSeconds) + "}");
        Play(GameMode::DontWakeBrainrot);
        for (Object* rival : FindAll("#NpcController")) rival->SetActive(false);
        boss = Find("#BossController").Require<BossController>();
    }
    // Compares addresses: the boss counts as asleep exactly while its current state is its own
    // idle state object.
    bool IsAsleep() const { return boss->CurrentState() == &boss->idleState; }
    void UntilAsleep() {
        Until([this] { return IsAsleep(); }, 20, "the boss's sleep");
    }

    /// Takes a brainrot from under the sleeping boss, and runs straight home with it.
    bool GetsAway(Vec3 place, RarityBrainRoot rarity) {
        // Thefts follow one another in the same scene, so this first clears what the last one left
        // behind: a stun on the player and a boss that is still awake.
        Warp(At(0, 40));
        Until([] { return !RequirePlayer().IsStunned(); });
        UntilAsleep();
        Warp(place);
        BrainRootController& loot = SpawnBrainrot(place, rarity);
        Step(10);
        Steal(loot);
        Wait(0.3f);
        while (RequirePlayer().IsCarrying() && RequirePlayer().InPlayArea()) {
            // The heading is worked out again on every pass, so the run keeps aiming at the gate
            // from wherever the player is. Both stick axes are the negative of the world direction
            // here. The loop ends when the loot is lost or the player leaves the play area.
            const Vec3 way = Normalized(Flat(At(0, content::steal::kGateLine) - RequirePlayer().Position()));
            Stick({-way.x, -way.z});
        }
        Stick({0, 0});
        const bool kept = RequirePlayer().DeliverBrainRoot();
        loot.DespawnBrainRot();
        return kept;
    }

    /// Takes a common brainrot from near the sleeping boss, and waits there.
    bool IsHitStandingStill(Vec3 place) {
        Warp(At(0, 40));
        Until([] { return !RequirePlayer().IsStunned(); });
        UntilAsleep();
        Warp(place);
        BrainRootController& loot = SpawnBrainrot(place);
        Step(10);
        Steal(loot);
        // The deadline makes a boss that does not hit within ten seconds count as a miss, with
        // false as the result.
        const double end = Time::Now() + 10;
        while (!RequirePlayer().IsStunned() && Time::Now() < end) Step();
        const bool hit = RequirePlayer().IsStunned();
        // After a miss the loot is still in hand and has to be given up before the next try.
        if (RequirePlayer().IsCarrying()) RequirePlayer().DeliverBrainRoot();
        loot.DespawnBrainRot();
        return hit;
    }

    // Empty until Begin, which fetches it again after its restart.
    Ref<BossController> boss;
};

TEST_F(Boss, ABrainrotThatFallsOnTheBedEndsUpBesideIt) {
    Begin();
    UntilAsleep();
    const Vec3 bed = Find("BossBed").Position();
    // Starts 2.5 above the bed and 1 off its centre in x, so a plain fall would leave it on the
    // bed. Ending more than 7 off in x at bed height shows that it was moved aside.
    const BrainRootController& brainrot = SpawnBrainrot(bed + Vec3(-1, 2.5f, 3));
    Wait(1);
    EXPECT_LT(brainrot.Position().x, bed.x - 7);
    EXPECT_NEAR(brainrot.Position().y, bed.y, 0.3f);
}

TEST_F(Boss, SleepsUntilATheftKnocksTheLootAwayAndGoesBackToBed) {
    Begin();
    std::vector<std::string> heard;
    Sounds().onPlay.Connect(*boss, [&heard](const Voice& voice) { heard.push_back(voice.clip.key); });
    const Vec3 bed = boss->Position();
    BrainRootController& loot = SpawnBrainrot(At(30, -40));
    Walk(loot.GetObject());
    Wait(2);
    EXPECT_TRUE(IsAsleep()) << "a visit alone does not wake it";
    EXPECT_TRUE(IsVisible("Boss/Snores"));

    Steal(loot);
    Step();
    EXPECT_FALSE(IsAsleep());
    EXPECT_TRUE(IsVisible("Boss/Warning"));
    Until([] { return RequirePlayer().IsStunned(); }, 5, "the hit");
    EXPECT_FALSE(RequirePlayer().IsCarrying());
    EXPECT_FALSE(loot.IsKidNapped());
    EXPECT_THAT(heard, Contains("boss_attack"));
    Wait(1);
    EXPECT_GT(Distance(RequirePlayer().Position(), loot.Position()), 30);

    Warp(At(0, 40));
    UntilAsleep();
    EXPECT_LT(Distance(boss->Position(), bed), 2);
    EXPECT_THAT(heard, Contains("boss_sleep"));
    Wait(2);
    EXPECT_TRUE(IsAsleep()) << "the old theft is forgotten";
}

TEST_F(Boss, NoOneWalksIntoItWhileItSleepsOnItsBedButOnceAwakeTheBedIsFree) {
    Begin();
    UntilAsleep();
    const Vec3 bed = Find("BossBed").Position();
    // Treats the bed as 10 wide and 15 long around its centre. The starts below lie outside it: 12
    // in z exceeds 7.5, and 9 in x exceeds 5.
    const auto onTheBed = [&] {
        const Vec3 offset = RequirePlayer().Position() - bed;
        return std::abs(offset.x) < 5 && std::abs(offset.z) < 7.5f;
    };
    for (const Vec3 side : {Vec3(0, 0, 12), Vec3(9, 0, 0), Vec3(-9, 0, 3)}) {
        Warp(bed + side);
        Walk(bed, 3);
        EXPECT_FALSE(onTheBed()) << "from " << side.x << ", " << side.z;
        EXPECT_TRUE(IsAsleep());
    }

    // The shield lets the player walk on unharmed once the boss is up, since waking it is meant to
    // free the bed and not to end in a hit.
    RequirePlayer().UseShield(30);
    boss->KipNap = true;
    Until([this] { return !IsAsleep(); }, 1, "the waking");
    Wait(1);
    Walk(bed, 3);
    EXPECT_TRUE(onTheBed());
}

TEST_F(Boss, OffersTheShieldWhenItIsDueAndIsKeptOffByIt) {
    Begin(20);
    Wait(20);
    Steal(SpawnBrainrot(At(30, -40), RarityBrainRoot::LEGENDARY));
    UntilPopup("ProtectPopup", 6);
    EXPECT_THAT(Texts("ProtectPopup/contentText"), ElementsAre("0.25 minutes"));
    Tap("ProtectPopup/freeButton");
    WatchAd();
    UntilGone("ProtectPopup");
    // The offered 0.25 minutes are 15 seconds, so one second may pass between the ad and this
    // check.
    ASSERT_GE(RequirePlayer().TimeUseShield(), 14);

    Wait(3);
    EXPECT_FALSE(IsAsleep());
    EXPECT_FALSE(RequirePlayer().IsStunned());
    CarryHome();
    EXPECT_EQ(FilledSlots().size(), 1u);
    UntilAsleep();
}

TEST_F(Boss, HitsOneWhoStandsStillUsuallyMissesACommonThiefAndCatchesALegendaryOne) {
    // Each seed puts the boss to bed in other places.
    constexpr uint64_t kSeeds[] = {1, 2, 3};
    int runs = 0, still = 0, common = 0, legendary = 0;
    for (const uint64_t seed : kSeeds) {
        // The seed has to be set before Begin, whose restart takes it up.
        settings.seed = seed;
        Begin();
        for (const float x : {-30.f, 30.f}) still += IsHitStandingStill(At(x, -60));
        for (const float x : {-60.f, -25.f, 30.f, 70.f}) {
            for (const float z : {-35.f, -70.f, -105.f}) {
                ++runs;
                common += GetsAway(At(x, z), RarityBrainRoot::COMMON);
                legendary += GetsAway(At(x, z), RarityBrainRoot::LEGENDARY);
            }
        }
    }
    // Three seeds with two places give 6 expected hits. Three seeds with 4 by 3 places give 36
    // runs, so at least 24 common escapes and at most 12 legendary ones are accepted.
    EXPECT_EQ(still, 2 * std::size(kSeeds)) << "hits on one who stands still";
    EXPECT_GE(common, runs * 2 / 3) << "escapes with a common one, of " << runs;
    EXPECT_LE(legendary, runs / 3) << "escapes with a legendary one, of " << runs;
}

TEST_F(Boss, ThePlayerItFloorsLiesFlatStandsUpAgainAndCanLeaveEvenACorner) {
    Begin();
    auto& skin = Find("#SkinPlayer").Require<ModelRenderer>();
    const auto headAboveFeet = [&] { return skin.Bone("head").Position() - RequirePlayer().Position(); };
    const Vec3 standing = headAboveFeet();
    for (const float force : {150.f, 400.f, 150.f, 400.f}) {
        Warp(At(20, 40));
        RequirePlayer().ApplyKnockback(-kRight, force);
        // Still stunned after 3.5 seconds and free within one more: together the checks pin the
        // length of the stun from both sides.
        Wait(3.5f);
        ASSERT_TRUE(RequirePlayer().IsStunned());
        EXPECT_NEAR(headAboveFeet().y, 0.9f, 0.7f);
        Until([] { return !RequirePlayer().IsStunned(); }, 1, "the end of the stun");
        Wait(0.5f);
        EXPECT_LT(Distance(headAboveFeet(), standing), 0.3f);
    }

    // Puts the player 1.5 from both the side and the end of the arena, where a knockback could
    // wedge them into the walls.
    Warp(At(content::steal::kArenaHalfWidth - 1.5f, content::steal::kArenaEnd + 1.5f));
    Step();
    boss->KipNap = true;
    Until([] { return RequirePlayer().IsStunned(); }, 10, "the hit");
    EXPECT_EQ(Walk(At(0, 40), 20), WalkEnd::Arrived);
}

}  // namespace
}  // namespace test
