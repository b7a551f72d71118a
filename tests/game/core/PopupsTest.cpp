/*
 * Opens small popups over the running home screen and checks their effect on play, the rectangle
 * advert, draw order and the back button. The constructor registers them with different
 * PopupEffects and goes home, so a test starts from there. A pause is read from Time::Scale, 0
 * while held and 1 otherwise. A wait before a check leaves time for hiding to finish; a check
 * without one tests what must happen at once.
 */
#include "content/kit/Kit.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "game/core/BaseCustomUIView.h"
#include "game/core/PopupDirector.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace game;
using ::testing::ElementsAre;

class PopupsTest : public GameTest {
protected:
    PopupsTest() {
        RestartWithRemoteValues(R"({"ads_monetize": {"MREC": {"isActive": true}}})");
        Register("A", {.pausesPlay = true, .showsRectangle = true});
        Register("B", {.pausesPlay = true});
        Register("C", {});
        Register("Lingering", {.pausesPlay = true, .lastUntilHidden = true});
        scenes::Register("Empty", {.build = [] {}});
        ReachHome();
    }

    static void Register(const std::string& name, PopupEffects effects) {
        // The effects are captured by value because the builder runs later, when the popup is
        // opened.
        RegisterPrefab("Popup/" + name, [effects](Object& root) {
            content::kit::BarePopup(root);
            root.Add<PopupBase>(effects);
        });
    }
    static int OrderOf(const Ref<PopupBase>& popup) { return popup->Require<ui::Canvas>().sortingOrder; }
    static bool IsRectangleUp() { return IsVisible("mediumRectangle"); }
};

TEST_F(PopupsTest, HoweverAPopupGoesPlayResumesAndTheRectangleHides) {
    // The endings are the popup's own Hide, a back press, the director, destruction without any
    // Hide, and a scene change. The scene change comes last because it leaves the home scene.
    const std::function<void(PopupBase&)> endings[] = {
        [](PopupBase& popup) { popup.Hide(); },
        [this](PopupBase&) { Back(); },
        [](PopupBase&) { PopupDirector::Get().HideAllPopupOfStack("None"); },
        [](PopupBase& popup) { popup.GetObject().Destroy(); },
        [](PopupBase&) { scenes::Load("Empty"); },
    };
    for (const auto& end : endings) {
        SCOPED_TRACE(&end - endings);
        const Ref<PopupBase> popup = OpenPopup("A");
        Wait(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(IsRectangleUp());
        end(*popup);
        Wait(0.5f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IsRectangleUp());
        EXPECT_FALSE(HasPopupBeingShown());
        EXPECT_TRUE(PopupDirector::Get().GetStack("None").IsStackEmpty());
    }
}

TEST_F(PopupsTest, PauseLastsWhileAnyPopupHoldsIt) {
    const Ref<PopupBase> below = OpenPopup("A");
    OpenPopup("B")->Hide();
    Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    // The pause ends within the call to Hide, while the popup still counts as shown. Lingering
    // sets lastUntilHidden, so its pause goes on until hiding is complete: the scale is still 0
    // after Hide and 1 half a second later.
    below->Hide();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(HasPopupBeingShown());

    OpenPopup("Lingering")->Hide();
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupsTest, NewPopupIsDrawnAboveAllOthersAndBackClosesOneAtATime) {
    const Ref<PopupBase> a = OpenPopup("A"), b = OpenPopup("B"), c = OpenPopup("C");
    EXPECT_THAT((std::array{OrderOf(a), OrderOf(b), OrderOf(c)}), ElementsAre(3277, 3278, 3279));
    a->Hide();
    // One press closes one popup: with A hiding, it takes B, and C stays open. Further down the
    // newer B refuses the press, and C is not closed in its place.
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("C"));

    const Ref<PopupBase> last = OpenPopup("B");
    EXPECT_GT(OrderOf(last), OrderOf(c));
    last->Require<ui::Popup>().hideOnBackButton = false;
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre("C", "B"));
}

TEST_F(PopupsTest, PopupsAreHiddenByPolicyByNameOrFromTheTop) {
    PopupDirector& director = PopupDirector::Get();
    const Ref<PopupBase> a = OpenPopup("A");
    OpenPopup("B");
    ui::Popup& c = *ui::Popup::Get("C");
    c.hideOnBackButton = false;
    director.AddPopupToStack(c, HideCurrent(), ui::Popup::kMaxSortingOrder, "None");
    EXPECT_THAT(OpenPopups(), ElementsAre("A", "C"));

    // A wrong stack name changes nothing, so the next call still finds C on top. C goes although
    // it ignores the back button, as that flag does not bind the director.
    director.HidePopupOfStack(a->Require<ui::Popup>(), "Another");
    director.HideTopPopupOfStack("None");
    EXPECT_THAT(OpenPopups(), ElementsAre("A"));
    director.HidePopupOfStack(a->Require<ui::Popup>(), "None");
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(PopupsTest, SecondToastIsIgnoredAndTheFirstLeavesByItselfWhilePlayIsPaused) {
    OpenPopup("B");
    // Counted with B already open, so that an equal count at the end proves the toast was removed
    // and not merely hidden.
    const size_t objects = scenes::Roots().size();
    ShowToast("first");
    ShowToast("second");
    EXPECT_EQ(OpenPopup("Unknown"), nullptr);
    UntilPopup("ToastPopup");
    EXPECT_THAT(Texts("ToastPopup"), ElementsAre("first"));
    UntilGone("ToastPopup", 3);
    EXPECT_EQ(scenes::Roots().size(), objects);
}

TEST_F(PopupsTest, BackPressReachesAViewOnlyWithNoPopupOpenOrHiding) {
    struct CountingView : BaseCustomUIView {
        // CanBack adds 1 only when it allows the press. The first press is spent on closing C, so
        // the view counts nothing until C has finished hiding.
        void OnBackPressed() override { presses += CanBack(); }
        int presses = 0;
    };
    const auto& view = Object::Create("view").Add<CountingView>();
    OpenPopup("C");
    Wait(0.5f);
    Back();
    EXPECT_EQ(view.presses, 0);
    Wait(0.5f);
    Back();
    EXPECT_EQ(view.presses, 1);
}

}  // namespace
}  // namespace test
