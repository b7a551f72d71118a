/*
 * Plays fingers on a screen with a drag zone, a joystick and a button, and checks which widget
 * gets each touch. A finger belongs to the widget it went down on until it is lifted or something
 * interrupts it, and what the widgets hear is collected in the fixture's list of events. Further
 * tests put popups, world canvases, pinned buttons, colliders and a scrolling list in competition
 * for the same touches. The fixture's constructor runs one frame, so that all is set up before the
 * first finger comes down.
 */
#include "support/TouchTest.h"

#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Popup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TouchZone.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

// The position counts from the middle of the parent, as the box keeps its default anchors.
template <class T>
T& Place(Object& parent, Vec2 position, Vec2 size) {
    Object& object = parent.AddChild("widget");
    object.Add<RectTransform>(Box{.anchoredPosition = position, .sizeDelta = size});
    return object.Add<T>();
}

struct PressCounter : Component {
    void OnColliderPressed() override { ++presses; }
    int presses = 0;
};

/// The camera's drag area, adding up the moves of the finger on it.
struct DragZone : TouchZone {
    void OnPointerMove(const Pointer& pointer) override { turned += pointer.delta; }
    Vec2 turned{};
};

/// The controls of a play scene: a drag zone over everything, a stick and a button.
class UiTouch : public test::TouchTest {
protected:
    UiTouch() {
        Object::Create("camera").Add<Camera>();
        screen.Add<Canvas>();
        zone.letsWorldThrough = true;
        Record(button, "button");
        button.onHeld.Connect(button, [this](bool down) { held = down; });
        RegisterPrefab("Popup/Test", [this](Object& root) {
            // Above the order of the play screen's canvas, so the popup's button comes before
            // whatever lies under it.
            root.Add<Canvas>(CanvasSettings{.sortingOrder = 10});
            root.Add<Popup>();
            Record(Place<Button>(root, {0, 0}, {200, 100}), "popup");
        });
        Step();
    }

    void Record(Button& which, const std::string& name) {
        // The name is captured by value because the handler outlives this call.
        which.onPointerUp.Connect(which, [this, name] { events.push_back(name + " up"); });
        which.onClick.Connect(which, [this, name] { events.push_back(name + " click"); });
    }

    Button& OfferButton(CanvasMode mode, Vec3 position) {
        Object& object = Object::Create("offer", position);
        object.Add<Canvas>(CanvasSettings{.mode = mode, .size = {300, 120}});
        auto& offered = Place<Button>(object, {0, 0}, {300, 120});
        Record(offered, "offer");
        return offered;
    }

    // These members are built in the order in which they stand: the screen must come first, and
    // the zone is its first child, under the stick and the button.
    Object& screen = Object::Create("screen");
    DragZone& zone = screen.AddChild("zone").Add<DragZone>();
    Joystick& stick = Place<Joystick>(screen, {-700, -300}, {340, 340});
    Button& button = Place<Button>(screen, {700, -300}, {200, 200});
    const Vec2 middle{640, 360};
    bool held = false;
    std::vector<std::string> events;
};

TEST_F(UiTouch, StickDragAndButtonWorkUnderThreeFingersAtOnce) {
    Down(0, Centre(stick));
    Down(1, middle);
    Down(2, Centre(button));
    Move(0, Centre(button));  // A finger stays with the widget it went down on.
    Move(1, middle + Vec2(30, -10));
    // The button lies 1400 units to the right at the same height, far outside the stick's 340, so
    // the value is held at length 1 and points straight right.
    EXPECT_EQ(stick.Value(), Vec2(1, 0));
    EXPECT_EQ(zone.turned, Vec2(30, -10));
    EXPECT_TRUE(held);

    Tap(stick);  // A second finger on a busy widget changes nothing.
    Up(2, Centre(button));
    EXPECT_THAT(events, ElementsAre("button up", "button click"));
    EXPECT_EQ(stick.Value(), Vec2(1, 0));
    Up(0, Centre(button));
    EXPECT_EQ(stick.Value(), Vec2(0, 0));
    // The first finger was lifted over the button, but it belonged to the stick and so adds no
    // event.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(UiTouch, AFingerThatSlidesOffAButtonDoesNotClick) {
    Down(0, Centre(button));
    Move(0, middle);
    Up(0, middle);
    // Letting go is reported wherever the finger is, the click only over the button. The zone
    // under the finger gets nothing.
    EXPECT_THAT(events, ElementsAre("button up"));
    EXPECT_EQ(zone.turned, Vec2(0, 0));
}

TEST_F(UiTouch, InterruptionsLeaveNoStuckInputAndFireNoAction) {
    // Without this the stick and the button would go away with their scene in the "scene" case.
    screen.KeepAcrossScenes();
    scenes::Register("next", {[] {}});
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"pause", [&] { run->SetPaused(true), run->SetPaused(false); }},
        {"hidden", [&] { screen.SetActive(false), screen.SetActive(true); }},
        {"scene", [] { scenes::Load("next"); }},
        {"popup", [] { Popup::Get("Test")->Show(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        Down(0, stick.ScreenPointFor({0, 1}));
        Down(1, Centre(button));
        ASSERT_TRUE(held && stick.Value().y > 0.99f);
        interrupt();
        Step();
        // The fingers are still down, but their hold was ended by the interruption, so moving and
        // lifting them must have no effect.
        Move(0, stick.ScreenPointFor({1, 0}));
        EXPECT_EQ(stick.Value(), Vec2(0, 0));
        EXPECT_FALSE(held);
        Up(0, Centre(stick));
        Up(1, Centre(button));
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(UiTouch, APopupBlocksUntilItIsGoneAndTakesNoTapWhileHiding) {
    // With game time standing still, the popup must still get through its showing and hiding.
    Time::SetScale(0);
    const Ref<Popup> popup = Popup::Get("Test");
    popup->Show();
    RunFor(0.5f);
    Tap(button);
    Tap(middle);
    EXPECT_THAT(events, ElementsAre("popup up", "popup click"));

    events.clear();
    Down(0, middle);
    // Hiding takes the popup's button away from the finger that is on it, so the lift below
    // reports neither an up nor a click.
    popup->Hide();
    Up(0, middle);
    Tap(middle);
    Tap(button);
    // Makes sure that the taps above really fell into the time of hiding.
    ASSERT_EQ(popup->State(), Visibility::Hiding);
    EXPECT_TRUE(events.empty());

    RunFor(0.5f);
    EXPECT_FALSE(popup);
    Tap(button);
    EXPECT_THAT(events, ElementsAre("button up", "button click"));
}

TEST_F(UiTouch, APopupThatDoesNotBlockLeavesFingersAlone) {
    Down(0, stick.ScreenPointFor({0, 1}));
    Popup& toast = *Popup::Get("Test");
    toast.blocksInput = false;
    toast.Show();
    Tap(button);
    EXPECT_GT(stick.Value().y, 0.99f);
    EXPECT_THAT(events, ElementsAre("button up", "button click"));
}

TEST_F(UiTouch, TheDragZoneLetsAPressThroughToTheFirstSolidCollider) {
    const auto block = [](float distance, Layer layer) -> PressCounter& {
        Object& object = Object::Create("block", {0, 0, distance});
        object.layer = layer;
        object.Add<BoxCollider>(Vec3(100, 100, 1));
        return object.Add<PressCounter>();
    };
    block(5, 6);  // A character in the way.
    const PressCounter& key = block(10, kDefaultLayer);
    const PressCounter& behind = block(20, kDefaultLayer);
    Tap(middle);
    // Every block also lies behind the button, but the button lets nothing through, so the count
    // stays at one.
    Tap(button);
    EXPECT_EQ(key.presses, 1);
    EXPECT_EQ(behind.presses, 0);
}

TEST_F(UiTouch, AWorldButtonWinsOverTheDragZoneWhileItIsInRange) {
    Button& offered = OfferButton(CanvasMode::World, {4, 2, 20});
    // The canvas is centred on x = 4: a point 2.5 units to the side still hits it, and one at 3.5
    // falls to the zone.
    const Vec2 onIt(Camera::Main()->WorldToScreen({6.5f, 2, 20}));
    EXPECT_EQ(WidgetAt(onIt), &offered);
    EXPECT_EQ(WidgetAt(Vec2(Camera::Main()->WorldToScreen({7.5f, 2, 20}))), &zone);
    Tap(offered);
    EXPECT_THAT(events, ElementsAre("offer up", "offer click"));

    // The canvas is more than 20 units from the camera, so a range of 15 takes it out of sight and
    // out of reach together.
    offered.GetObject().GetInParents<Canvas>()->range = 15;
    EXPECT_EQ(WidgetAt(onIt), &zone);
    EXPECT_FALSE(IsShown(offered.GetObject()));
}

TEST_F(UiTouch, PinnedButtonsStayOnScreenFullSizedAndApart) {
    std::vector<Button*> offers;
    // The first two places fall on the same point of the screen, the third is far to the right,
    // the fourth behind the camera, and the last two are both high above the view.
    for (const Vec3 place :
         {Vec3(0, 0, 90), Vec3(0, 0, 60), Vec3(80, 0, 5), Vec3(1, 0, -10), Vec3(0, 50, 5), Vec3(0, 60, 5)}) {
        offers.push_back(&OfferButton(CanvasMode::Pinned, place));
    }
    const Rect whole{{0, 0}, App().screenSize};
    for (Button* offered : offers) {
        const Rect rect = ScreenRect(offered->GetObject()).value();
        EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max));
        EXPECT_NEAR(rect.Size().y, 120 * ScreenScale(), 0.01f);
        EXPECT_EQ(WidgetAt(rect.Centre()), offered);
    }
}

/// A thousand rows, each one button.
struct Rows : Component, ScrollListDelegate {
    int GetNumberOfCells(ScrollList&) override { return 1000; }
    float GetCellViewSize(ScrollList&, int) override { return 200; }
    Object& GetCellView(ScrollList& list, int index) override {
        Object& row = list.GetCellView(Prefab("Row"));
        // Rows are used again for other indices, so the name has to be set each time. The button's
        // handler reads it only when pressed and thus reports the current index.
        row.name = std::to_string(index);
        return row;
    }
};

class UiList : public UiTouch {
protected:
    UiList() {
        RegisterPrefab("Row", [this](Object& row) {
            row.Add<Button>().onPointerUp.Connect(row, [this, &row] { events.push_back(row.name); });
        });
        // Stretched over the width of the list and held at its top edge. The content and the
        // delegate are in place before ReloadData fills the list.
        list.content = list.GetObject().AddChild("content").Add<RectTransform>(Box{{0, 1}, {1, 1}, {0.5f, 1}, {}, {}});
        list.SetDelegate(screen.Add<Rows>());
        list.ReloadData();
    }

    void Drag(float pixelsEachFrame) {
        Down(0, middle);
        for (int i = 1; i <= 10; ++i) Move(0, middle + Vec2(0, i * pixelsEachFrame));
        Up(0, middle + Vec2(0, 10 * pixelsEachFrame));
    }

    ScrollList& list = Place<ScrollList>(screen, {0, 0}, {600, 500});
};

TEST_F(UiList, ADragScrollsCoastsAndPressesNoCell) {
    Time::SetScale(0);
    Drag(20);
    const float released = list.Offset();
    // Ten moves of 20 pixels make 200, which is 300 units at a screen scale of 2/3. The bounds
    // accept 239 to 301.
    EXPECT_NEAR(released, 270, 31);
    Step(10);
    EXPECT_GT(list.Offset(), released + 100);

    Tap(middle);  // Catches the moving list.
    const float caught = list.Offset();
    RunFor(1);
    EXPECT_EQ(list.Offset(), caught);
    EXPECT_TRUE(events.empty());

    Tap(middle);
    // The middle lies 250 units below the top of the 500-unit window, and rows are 200 high: an
    // offset of 400 would give 650 / 200, row 3.
    EXPECT_THAT(events, ElementsAre(std::to_string(static_cast<int>((caught + 250) / 200))));
}

TEST_F(UiList, RowsAreReusedClippedAndSpringBackAtTheEnds) {
    // Pulls the first row down past the top, which makes the offset negative until the list
    // springs back.
    Drag(-20);
    EXPECT_LT(list.Offset(), 0);
    RunFor(1);
    EXPECT_EQ(list.Offset(), 0);
    // The third row reaches 100 units below the window.
    EXPECT_EQ(WidgetAt(middle - Vec2(0, 240) * ScreenScale())->GetObject().name, "2");
    EXPECT_EQ(WidgetAt(middle - Vec2(0, 260) * ScreenScale()), &zone);

    // Starts at the far end, which the drag then pulls beyond its limit.
    list.ReloadData(1);
    Drag(20);
    RunFor(1);
    EXPECT_EQ(WidgetAt(middle - Vec2(0, 240) * ScreenScale())->GetObject().name, "999");
    // A window of 500 units touches at most four rows of 200, for instance rows 0 to 3 at an
    // offset of 150.
    EXPECT_LE(list.content->GetObject().Children().size(), 4u);
}

}  // namespace
}  // namespace engine::ui
