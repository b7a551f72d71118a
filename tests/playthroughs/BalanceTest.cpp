#include <fmt/core.h>

#include "engine/core/Time.h"
#include "game/data/OwnedItemServices.h"
#include "game/data/PlayerDataController.h"
#include "game/data/RebuildDataController.h"
#include "game/modes/steal/StealModeManager.h"
#include "support/StealTest.h"

namespace test {
namespace {

using namespace game;

/// A plain player: takes the best brainrot in reach, carries it home, collects, makes the first upgrade at once and
/// later ones when they pay back soon, buys the cheapest pet and then the second floor.
class Balance : public StealTest {
protected:
    static constexpr float kPayback = 300;  ///< Seconds of extra income that an upgrade may cost.

    double Seconds() const { return Time::Now(Clock::Real) - _start; }

    /// Closes whatever opened by itself: offers, and the toasts of theft.
    void CloseOffers() {
        for (int tries = 0; tries < 20 && (Time::Scale() == 0 || !OpenPopups().empty()); ++tries) {
            if (Time::Scale() == 0) Back();
            Step(10);
        }
    }

    /// Each action may be spoiled by a rival, the boss or an offer; the loop simply tries again.
    template <class Action>
    bool Try(Action action) {
        try {
            action();
            return true;
        } catch (const harness::Failure& failure) {
            if (verbose) std::cerr << fmt::format("{:.0f} s: {}\n", Seconds(), failure.what());
            CloseOffers();
            return false;
        }
    }

    static std::vector<SlotController*> Slots() {
        std::vector<SlotController*> slots;
        for (const auto& slot : StealModeManager::Current()->playerSlotBase) {
            if (slot->GetObject().IsActive()) slots.push_back(&*slot);
        }
        return slots;
    }

    static BrainRootController* BestFree() {
        const Vec3 here = RequirePlayer().Position();
        BrainRootController* best = nullptr;
        double bestScore = 0;
        for (Object* object : FindAll("#BrainRootController")) {
            auto& brainrot = *object->Get<BrainRootController>();
            if (!brainrot.InPlayArea || brainrot.IsKidNapped() || brainrot.TimeExist() < 10) continue;
            const double score =
                static_cast<double>(brainrot.MoneyPerSecond()) / (glm::distance(here, object->Position()) + 150);
            if (score > bestScore) best = &brainrot, bestScore = score;
        }
        return best;
    }

    static int64_t UpgradeCost(const BrainRootController& brainrot) {
        const auto& levels = brainrot.Config().levelConfigs;
        return brainrot.Level < levels.MaxLevel() ? levels.Row(brainrot.Level + 1).upgradeCost : -1;
    }
    static double UpgradeGain(const BrainRootController& brainrot) {
        const auto& levels = brainrot.Config().levelConfigs;
        return ServiceLocator::Resolve<RebuildDataController>().CurrentMultiplier() *
               static_cast<double>(levels.Row(brainrot.Level + 1).MoneyPerSecond -
                                   levels.Row(brainrot.Level).MoneyPerSecond);
    }

    void StealOne() {
        BrainRootController* free = BestFree();
        if (!free) return Wait(1);
        SlotController* weakest = nullptr;
        bool room = false;
        for (SlotController* slot : Slots()) {
            if (!slot->HaveBrainRoot())
                room = true;
            else if (!weakest || slot->BrainRoot()->MoneyPerSecond() < weakest->BrainRoot()->MoneyPerSecond()) {
                weakest = slot;
            }
        }
        if (!room) {
            if (weakest->BrainRoot()->MoneyPerSecond() * 2 > free->MoneyPerSecond()) return;
            Walk(weakest->GetObject());
            Tap("sellButton");
        }
        Steal(*free);
        Walk(Find("@GateBase").Position() - kUp * 6.f);
        Until([] { return !RequirePlayer().IsCarrying(); }, 1, "the placing");
    }

    /// Walks over every filled slot, upgrading where it pays and the reserve allows.
    void CollectAndUpgrade(int64_t reserve) {
        for (SlotController* slot : Slots()) {
            if (!slot->HaveBrainRoot()) continue;
            Walk(slot->GetObject());
            while (slot->HaveBrainRoot()) {
                const BrainRootController& brainrot = *slot->BrainRoot();
                const int64_t cost = UpgradeCost(brainrot);
                const bool pays = !firstUpgrade || cost <= kPayback * UpgradeGain(brainrot);
                if (cost < 0 || Coins() - cost < reserve || !pays) break;
                UntilVisible("upgradeButton", 2);
                Tap("upgradeButton");
                if (!firstUpgrade) firstUpgrade = Seconds();
            }
        }
    }

    void BuyPet() {
        OpenFromBar("skinShopButton", "SkinShopPopup");
        Tap("petButton");
        Tap("petCoinButton");
        Back();
        UntilGone("SkinShopPopup", 3);
        if (ServiceLocator::Resolve<PetDataController>().IsPetUnlocked(1)) firstPet = Seconds();
    }

    void BuyFloor() {
        Walk("Base0/Stair1");
        Tap("unlockButton");
        UntilPopup("WarningPopup");
        Tap("WarningPopup/agreeButton");
        UntilGone("WarningPopup");
        if (ServiceLocator::Resolve<PlayerDataController>().LevelBase() >= 2) secondFloor = Seconds();
    }

    double _start = 0;
    bool verbose = std::getenv("BALANCE_LOG") != nullptr;
    std::optional<double> firstUpgrade, firstPet, secondFloor;
};

/// Seeds of the play area, and whether the rivals and the boss are on the map.
class Milestones : public Balance, public testing::WithParamInterface<std::tuple<uint64_t, bool>> {};

// With rivals about the figures depend on dodging them, which this player never tries. Run them by hand with
// --gtest_also_run_disabled_tests, and BALANCE_LOG=1 for the balance after every round.
INSTANTIATE_TEST_SUITE_P(Alone, Milestones, testing::Combine(testing::Values(1, 2), testing::Values(true)));
INSTANTIATE_TEST_SUITE_P(DISABLED_AgainstRivals, Milestones,
                         testing::Combine(testing::Range<uint64_t>(1, 6), testing::Values(false)));

TEST_P(Milestones, FirstUpgradeInAMinuteAPetInFiveAndTheSecondFloorInTwenty) {
    const auto [seed, alone] = GetParam();
    settings.seed = seed;
    Restart();
    if (alone)
        PlayAlone();
    else
        Play(GameMode::DontWakeBrainrot);
    _start = Time::Now(Clock::Real);
    const int petPrice = ServiceLocator::Resolve<PetDataController>().GetPetConfig(0)->price;
    const int64_t floorPrice = ServiceLocator::Resolve<PlayerDataController>().PriceUnlockFloor2();
    while (!secondFloor && Seconds() < 40 * 60) {
        Try([&] { StealOne(); });
        Try([&] { CollectAndUpgrade(!firstUpgrade || firstPet ? 0 : petPrice); });
        if (!firstPet && Coins() >= petPrice) Try([&] { BuyPet(); });
        if (firstPet && Coins() >= floorPrice) Try([&] { BuyFloor(); });
        CloseOffers();
        if (verbose) std::cerr << fmt::format("{:.0f} s: {} coins\n", Seconds(), Coins());
    }
    const auto show = [](const std::optional<double>& when) { return when ? fmt::format("{:.0f} s", *when) : "never"; };
    std::cerr << fmt::format("seed {}{}: first upgrade {}, first pet {}, second floor {}\n", seed,
                             alone ? " alone" : "", show(firstUpgrade), show(firstPet), show(secondFloor));
    if (!alone) return;
    EXPECT_LE(firstUpgrade.value_or(1e9), 60);
    EXPECT_LE(firstPet.value_or(1e9), 5 * 60);
    EXPECT_LE(secondFloor.value_or(1e9), 20 * 60);
}

}  // namespace
}  // namespace test
