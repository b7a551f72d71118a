/*
 * Checks the popup that asks for coins before it unlocks a floor or the tunnel. A small scene
 * holds just a balance and two event listeners; Offer() sets the balance and opens the popup, and
 * the tests look at the coins, the recorded events and the saved data.
 */
#include "game/screens/warning/WarningPopup.h"

#include "engine/ui/Button.h"
#include "game/core/Events.h"
#include "game/data/PlayerDataController.h"
#include "game/world/GameController.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace game;
using ::testing::ElementsAre;

/// A game controller with a balance and no player.
class Wallet : public GameController {
protected:
    // Calls Singleton directly and so passes over the set-up of GameController; with the empty
    // Start() the wallet can stand in a scene without a level.
    void OnCreate() override { Singleton::OnCreate(); }
    void Start() override {}
};

class WarningPopupTest : public GameTest {
protected:
    WarningPopupTest() {
        ReachHome();
        // The scene is built when it is loaded, so `wallet` is empty until the step after Load()
        // has run.
        scenes::Register("Stairs", {.build = [this] {
                             wallet = Object::Create("wallet").Add<Wallet>();
                             wallet->Subscribe<Events::UnlockFloorEvent>([this] { unlocked.push_back("floor"); });
                             wallet->Subscribe<Events::UnlockTunnelEvent>([this] { unlocked.push_back("tunnel"); });
                         }});
        scenes::Load("Stairs");
        Step();
    }

    // idAction chooses what is bought: 1 is the floor, kUnlockTunnel the tunnel.
    void Offer(int64_t balance, int idAction) {
        wallet->coins = balance;
        OpenPopup<WarningPopup>()->SetDiscription("Do you want to unlock it for ", 1500, idAction);
        UntilPopup("WarningPopup");
    }
    static PlayerDataController& Saved() { return ServiceLocator::Resolve<PlayerDataController>(); }

    Ref<Wallet> wallet;
    std::vector<std::string> unlocked;
};

TEST_F(WarningPopupTest, OneAgreementPaysAndUnlocksOnceAndBothAreSaved) {
    Offer(4000, 1);
    // The text passed in ends with a space and the popup adds another, hence the two before the
    // price.
    EXPECT_THAT(Texts("discription"), ElementsAre("Do you want to unlock it for  1.5K"));
    const Ref<ui::Button> agree = Find("agreeButton").Require<ui::Button>();
    Tap("agreeButton");
    // A second release arrives while the popup is closing. It must not pay again: 4000 - 1500
    // leaves 2500, and the base rises by one level only.
    agree->onPointerUp.Emit();
    UntilGone("WarningPopup");
    EXPECT_THAT(unlocked, ElementsAre("floor"));

    KillAndRestart();
    ReachHome();
    EXPECT_EQ(Saved().Coins(), 2500);
    EXPECT_EQ(Saved().LevelBase(), 2);
}

TEST_F(WarningPopupTest, ExactBalanceBuysTheTunnel) {
    // The price equals the balance, so the comparison must let equality through and leave 0.
    Offer(1500, WarningPopup::kUnlockTunnel);
    Tap("agreeButton");
    EXPECT_EQ(wallet->coins, 0);
    EXPECT_TRUE(Saved().UnlockTunnel());
    EXPECT_THAT(unlocked, ElementsAre("tunnel"));
}

TEST_F(WarningPopupTest, ShortBalanceBuysNothingAndRefusingResumesPlay) {
    for (const char* refusal : {"denyButton", "WarningPopup/closeButton"}) {
        // One coin short. The popup stays open behind the toast and time stands still until one of
        // the two refusals closes it.
        Offer(1499, 1);
        Tap("agreeButton");
        UntilPopup("ToastPopup");
        EXPECT_THAT(Texts("ToastPopup"), ElementsAre("No Have Coins to Unlock"));
        EXPECT_EQ(Time::Scale(), 0);
        Tap(refusal);
        UntilGone("WarningPopup");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(wallet->coins, 1499);
        EXPECT_THAT(unlocked, ElementsAre());
    }
}

}  // namespace
}  // namespace test
