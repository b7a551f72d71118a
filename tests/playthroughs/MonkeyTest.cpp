/*
 * Lets a seeded monkey play the game on its own for a set time, in the home scene and in each of
 * the listed modes. The seed decides what it does, so a run can be repeated, and its digest sums
 * up what it saw so that two runs can be compared. Settings take effect only through the restart
 * that follows them.
 */
#include "harness/Monkey.h"

#include <limits>

#include "support/Effort.h"
#include "support/GameTest.h"

namespace test {
namespace {

using game::GameMode;
using Scene = std::optional<GameMode>;  ///< Absent for the home scene.

class MonkeyTest : public GameTest, public testing::WithParamInterface<Scene> {};

TEST_P(MonkeyTest, FindsNoFault) {
    // The seed and the minutes can be set from outside; otherwise the seed is 1 and the run lasts
    // 60 * 3 = 180 seconds.
    settings.seed = Effort("BRAINROT_SEED", 1);
    settings.game.remoteConfig = App().AssetPath("remote-config.ads.json");
    Restart();
    ReachHome();
    Monkey(*this, settings.seed, GetParam()).Play(60.f * Effort("BRAINROT_MONKEY_MINUTES", 3));
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyTest,
                         testing::Values(Scene(), GameMode::DontWakeBrainrot, GameMode::EscapeTsunamiForBrainrots,
                                         GameMode::FindTheBrainrot1, GameMode::FindTheBrainrot2,
                                         GameMode::FindTheBrainrot3),
                         [](const auto& test) { return test.param ? ToString(*test.param) : "Home"; });

using Riches = GameTest;

// The monkey keeps a digest of what it saw, in which a spoiled save's coins must not overflow.
TEST_F(Riches, AMonkeyPlaysOnWithTheMostCoinsThereCanBe) {
    ReachHome();
    LoadScene(ToString(GameMode::DontWakeBrainrot));
    Step();
    // Added to coins already there, so the balance must stop at the maximum and not wrap round to
    // a negative number.
    AddCoins(std::numeric_limits<int64_t>::max());
    Step();
    ASSERT_EQ(Coins(), std::numeric_limits<int64_t>::max());
    Monkey(*this, 2, GameMode::DontWakeBrainrot).Play(5);
}

using Replay = FaultCheckedTest;

TEST_F(Replay, TheSameSeedGivesTheSameRun) {
    const auto digestOf = [](uint64_t seed) {
        // Each run has a game of its own, which ends with the call, so nothing is carried over but
        // the seed.
        Harness game({.seed = seed});
        game.UntilScene("HomeScene");
        Monkey monkey(game, seed, GameMode::DontWakeBrainrot);
        monkey.Play(90);
        return monkey.Digest();
    };
    const uint64_t first = digestOf(5);
    // Another seed must give another digest, or equal ones would prove nothing. It also runs
    // between the two equal runs, where anything left behind would show.
    EXPECT_NE(digestOf(6), first);
    EXPECT_EQ(digestOf(5), first);
}

}  // namespace
}  // namespace test
