/*
 * Checks where canvases and their children land on the screen, which of them are drawn, in what
 * order and how opaque, and how popups and views announce their showing and hiding. The drawing
 * tests place lettered canvases around a camera that stands at the origin and looks along z, call
 * BuildDrawList and read the result back by text. What is drawn depends on more than the present
 * placement: a canvas that gives way carries its fading from frame to frame, so those tests
 * alternate Step and BuildDrawList. Popups and views are followed through a log that fills as
 * their events are raised.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SightFade.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "support/EngineTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class UiCanvas : public test::EngineTest {
protected:
    static Object& Child(Object& parent, const Box& box) {
        return parent.AddChild("child").Add<RectTransform>(box).GetObject();
    }

    // Uses the text both as the object's name and as its lettering, so that a test can find the
    // canvas again in the draw list. The name takes a copy first, since the text is moved from
    // afterwards.
    static Object& Lettered(std::string text, const CanvasSettings& settings, Vec3 position = {}) {
        Object& object = Object::Create(text, position);
        object.Add<Canvas>(settings);
        object.Add<Text>(TextLook{.text = std::move(text)});
        return object;
    }

    static void ExpectRect(const Object& object, Vec2 min, Vec2 max) {
        // A rectangle is required here: value() throws if the object has none. The tolerance is
        // for the errors of both corners added together.
        const Rect rect = ScreenRect(object).value();
        EXPECT_LT(Length(rect.min - min) + Length(rect.max - max), 0.01f)
            << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
    }

    Object& screen = Object::Create("screen").Add<Canvas>().GetObject();
};

TEST_F(UiCanvas, AnchorsHoldAtEveryShapeOfScreen) {
    Object& corner = Child(screen, {{1, 1}, {1, 1}, {1, 1}, {-20, -40}, {200, 100}});
    // The scale is the smaller of the two ratios to a 1920 by 1080 design: 960 by 720 gives 0.5
    // and 0.67, hence 0.5. At 960 by 540 the box runs from (850, 470) to (950, 520).
    for (const auto& [size, scale] : {std::pair{Vec2(960, 540), 0.5f}, {{960, 720}, 0.5f}, {{2520, 1080}, 1}}) {
        App().screenSize = size;
        ExpectRect(corner, size - Vec2(220, 140) * scale, size - Vec2(20, 40) * scale);
    }
    corner.SetLocalScale(2).SetLocalRotation(Euler(0, 0, 90));
    const Object& marker = Child(corner, {.anchoredPosition = {30, -10}});
    // Going back from the screen must undo the scale of 2 and the quarter turn, and so return the
    // marker's own anchored position.
    EXPECT_LT(Length(ScreenToLocal(corner, ScreenCentre(marker)) - Vec2(30, -10)), 0.01f);
}

TEST_F(UiCanvas, AGridWrapsAndClosesTheGapOfAHiddenChild) {
    App().screenSize = kDesignSize;
    screen.Add<LayoutGroup>(LayoutSettings{.spacing = {10, 20}, .perLine = 2, .alignment = {0, 1}});
    for (int i = 0; i < 3; ++i) Child(screen, {.sizeDelta = {100, 50}});
    // The third child opens the second line: its top is at 1080 - 50 - 20 = 1010. With the first
    // child hidden it moves up to the second place of the first line, at x = 100 + 10 = 110.
    ExpectRect(screen.Child(2), {0, 960}, {100, 1010});
    screen.Child(0).SetActive(false);
    ExpectRect(screen.Child(2), {110, 1030}, {210, 1080});
}

TEST_F(UiCanvas, CanvasesAreDrawnBackToFrontAndUnseenOnesNotAtAll) {
    Object::Create("camera").Add<Camera>();
    Lettered("popup", {.sortingOrder = 5});
    Lettered("hud", {});
    Lettered("faded", {}).Add<CanvasGroup>().alpha = 0;
    // The high sorting order must not lift world canvases over those of the screen, and the range
    // of 100 lies just short of the canvas at 101.
    const CanvasSettings world{.mode = CanvasMode::World, .sortingOrder = 32761, .range = 100};
    Lettered("near", world, {0, 0, 20});
    Lettered("far", world, {0, 0, 90});
    Lettered("out of range", world, {0, 0, 101});
    Lettered("behind", world, {0, 0, -20});
    Lettered("aside", world, {70, 0, 20});
    Lettered("turned away", world, {0, 0, 30}).SetYaw(180);

    DrawList list;
    BuildDrawList(list);
    std::vector<std::string> drawn;
    for (const DrawItem& item : list.items) drawn.push_back(item.text->text);
    ASSERT_THAT(drawn, ElementsAre("far", "near", "hud", "popup"));
    // At 90 of a range of 100 the canvas is already fading out, while at 20 it is fully opaque.
    EXPECT_LT(list.items[0].color.a, 0.5f);
    EXPECT_EQ(list.items[1].color.a, 1);
}

TEST_F(UiCanvas, OfCanvasesThatGiveWayTheOneByTheFocusHidesThoseThatItOverlaps) {
    Object::Create("camera").Add<Camera>().focus = Vec3(0, 0, 30);
    const CanvasSettings card{.mode = CanvasMode::World, .faceCamera = true, .givesWay = true};
    // This card and the one beyond overlap the card nearest the focus on the screen and give way
    // to it, whether they stand before or behind it.
    Lettered("before", card, {1, 0, 22});
    Lettered("by the focus", card, {0, 0, 31});
    Lettered("beyond", card, {-2, 1, 45});
    // Clear of the card by the focus, but not of the quiz: both have their centre at 20/50 = 16/40
    // = 0.4 to the side, and the quiz is nearer and looks larger.
    Lettered("clear", card, {20, 0, 50});
    Lettered("sign", {.mode = CanvasMode::World}, {0, 0, 60});
    // A canvas that faces the camera and does not give way hides the cards behind it, and not those before it.
    const CanvasSettings quiz{.mode = CanvasMode::World, .faceCamera = true};
    Lettered("quiz", quiz, {16, 0, 40});
    Lettered("far quiz", quiz, {0, 0, 80});

    DrawList list;
    BuildDrawList(list);
    std::vector<std::string> drawn;
    for (const DrawItem& item : list.items) drawn.push_back(item.text->text);
    // Drawn from the farthest to the nearest. The sign and the far quiz do not give way, so they
    // stay although a card stands before them.
    EXPECT_THAT(drawn, ElementsAre("far quiz", "sign", "quiz", "by the focus"));
}

TEST_F(UiCanvas, ASignIsCutOnlyWhereTheLinesOfACardBeforeItDraw) {
    Camera& camera = Object::Create("camera").Add<Camera>();
    // A card of eight units by four, 20 units off: a long line over a short one, which leaves its lower corners empty.
    Object& card = Object::Create("card", {0, 0, 20});
    card.Add<Canvas>(CanvasSettings{.mode = CanvasMode::World, .faceCamera = true});
    Child(card, {.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}, .sizeDelta = {}})
        .Add<Text>(TextLook{.text = "A long line of a name"});
    Child(card, {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .sizeDelta = {}}).Add<Text>(TextLook{.text = "Lv 1"});
    // Twice as far, so half as large on the screen: one behind the short line, one behind the empty corner.
    const CanvasSettings sign{.mode = CanvasMode::World, .size = {100, 50}};
    // Seen from the origin, (0, -2, 40) falls on (0, -1, 20) of the card, and (5.4, -2.4, 40) on
    // (2.7, -1.2, 20). Those are the two points looked up below.
    Lettered("behind the short line", sign, {0, -2, 40});
    Lettered("behind the corner", sign, {5.4f, -2.4f, 40});

    // Finds the layer whose first item has this text and returns the areas in which nearer
    // lettering cuts into it.
    const auto coversOf = [](const DrawList& list, const std::string& text) {
        for (const DrawLayer& layer : list.layers) {
            if (list.items[layer.first].text->text == text) return layer.covers;
        }
        return std::vector<Cover>{};
    };
    const auto pixel = [&camera](Vec3 world) { return Vec2(camera.WorldToScreen(world)); };
    DrawList list;
    BuildDrawList(list);
    const std::vector<Cover> line = coversOf(list, "behind the short line");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_TRUE(line[0].area.Contains(pixel({0, -1, 20})));
    EXPECT_FALSE(line[0].Reach().Contains(pixel({2.7f, -1.2f, 20})));
    EXPECT_THAT(coversOf(list, "behind the corner"), testing::IsEmpty());

    // Measured letters take the place of the estimate: here every line draws in its left half.
    BuildDrawList(list, [](const DrawItem& item) -> std::optional<Rect> {
        return Rect{item.rect.min, {item.rect.Centre().x, item.rect.max.y}};
    });
    ASSERT_EQ(coversOf(list, "behind the short line").size(), 1u);
    // Half of each line now ends at the middle of the card, so the cover may not pass the pixel of
    // its centre by more than one.
    EXPECT_LT(coversOf(list, "behind the short line")[0].area.max.x, pixel({0, 0, 20}).x + 1);
}

TEST(UiCover, WhatFadesAsAWholeIsGoneOnceTheShareOfItUnderTheAreaIsReached) {
    const Cover card{.area = {{0, 0}, {10, 10}}, .feather = 4, .strength = 1};
    const Cover faint{.area = card.area, .feather = 4, .strength = 0.4f};
    const struct {
        Rect pixels;
        float left;
    } cases[] = {
        {{{12, 0}, {40, 10}}, 1},      // beside it, however near
        {{{9, 0}, {109, 10}}, 0.84f},  // 1 per cent under it
        {{{8, 0}, {108, 10}}, 0.5f},   // half the share that takes it away
        {{{6, 0}, {106, 10}}, 0},      // 4 per cent
        {{{2, 2}, {4, 4}}, 0},         // all of it
        {{{5, 5}, {5, 9}}, 1},         // nothing to fade
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.pixels.min.x << "," << each.pixels.min.y);
        EXPECT_NEAR(card.LeavesWhole(each.pixels, 0.04f), each.left, 0.01f);
    }
    // The strength limits what can be taken away: 0.4 at most, which leaves 0.6 even when all of
    // it is covered.
    EXPECT_NEAR(faint.LeavesWhole({{2, 2}, {4, 4}}, 0.04f), 0.6f, 0.01f);
}

TEST_F(UiCanvas, ACanvasBeforeTheFollowedBodyIsSeenThroughButNotOneThatItCarries) {
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.focus = Vec3(0, 0, 30);
    Object& player = Object::Create("player", {0, -4, 30});
    // The target comes to (0, 0, 30), four units above the player's own position, so the body in
    // question reaches from there down to y = -4.
    camera.followed = player.AddChild("camera target", {0, 4, 0});
    const CanvasSettings button{.mode = CanvasMode::World, .faceCamera = true};  // Eight units wide.
    Lettered("before", button, {0, 0, 20});
    // Spans y from -5 to -1 and so misses the line to the target at y = 0, but covers the body's
    // middle: (0, -2, 30) is seen through (0, -1.33, 20).
    Lettered("before its middle", button, {1, -3, 20});
    Lettered("beside", button, {5, 0, 20});
    Lettered("beyond", button, {0, 0, 40});
    Lettered("carried", button).SetParent(&player);
    // Child 0 is the camera target, so child 1 is the carried canvas. It stands right in the line
    // of sight and stays opaque because it belongs to the player.
    player.Child(1).SetPosition({0, 0, 20});
    // Lettering on a thing that is seen through goes where the hole goes that the thing opens around the body while
    // it is in the way, whichever way it faces: the first is not drawn at all. Beside the line of sight the thing opens
    // no hole, though one would reach into it, and lettering on a thing that is never seen through stays.
    const CanvasSettings sign{.mode = CanvasMode::World, .onSeenThrough = true};
    Lettered("sign before, aslant", sign, {0, -1, 20}).SetYaw(35);
    Lettered("sign beside the hole", sign, {5.9f, 0, 20});
    Lettered("sign beside", sign, {6.5f, 0, 20});
    Lettered("sign beyond", sign, {0, 0, 40});
    Lettered("key before", {.mode = CanvasMode::World}, {0, -1, 20});

    DrawList list;
    BuildDrawList(list);
    std::map<std::string, float> alphas;
    for (const DrawItem& item : list.items) alphas[item.text->text] = item.color.a;
    // The matcher allows no further entries, which is how the aslant sign is shown not to be
    // drawn.
    EXPECT_THAT(alphas,
                testing::UnorderedElementsAre(
                    testing::Pair("before", testing::FloatEq(kSeenThrough)),
                    testing::Pair("before its middle", testing::FloatEq(kSeenThrough)), testing::Pair("beside", 1),
                    testing::Pair("beyond", 1), testing::Pair("carried", 1),
                    testing::Pair("sign beside the hole", testing::AllOf(testing::Gt(0), testing::Lt(1))),
                    testing::Pair("sign beside", 1), testing::Pair("sign beyond", 1), testing::Pair("key before", 1)));
}

TEST_F(UiCanvas, ACanvasThatGivesWayFadesOutAndBackInsteadOfStandingHalfSeen) {
    Object::Create("camera").Add<Camera>().focus = Vec3(0, 0, 30);
    const CanvasSettings card{.mode = CanvasMode::World, .faceCamera = true, .givesWay = true};
    Lettered("by the focus", card, {0, 0, 30});
    // Eight units wide: at 6.4 to the side a fifth of it is covered.
    Object& beside = Lettered("beside", card, {6.4f, 0, 30.5f});
    // A canvas that is missing from the draw list counts as fully faded.
    const auto alpha = [] {
        DrawList list;
        BuildDrawList(list);
        const auto item = std::ranges::find(list.items, "beside", [](const DrawItem& item) { return item.text->text; });
        return item == list.items.end() ? 0.f : item->color.a;
    };
    // Canvases are placed every frame that is drawn.
    const auto after = [&](Vec3 place, float seconds) {
        beside.SetPosition(place);
        float last = alpha();
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step();
            last = alpha();
        }
        return last;
    };

    EXPECT_EQ(alpha(), 1) << "a fifth covered is not enough to give way";
    // At 5.6 about 2.4 of 8 units are covered, or 0.3, which makes the card give way. Six frames
    // are too few to finish the fade.
    const float fading = after({5.6f, 0, 30.5f}, 0.1f);
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    EXPECT_EQ(after({5.6f, 0, 30.5f}, 0.3f), 0);
    // A cover of 0.2 changes nothing in either direction: it neither hid the card above nor brings
    // it back here. Only at 7.2, with 0.1 covered, does the card return. This gap keeps a card
    // near the limit from flickering.
    EXPECT_EQ(after({6.4f, 0, 30.5f}, 0.5f), 0) << "once gone, it waits until less is covered";
    EXPECT_EQ(after({7.2f, 0, 30.5f}, 0.3f), 1);
    // Out of sight and back, it is at once as it should be.
    EXPECT_EQ(after({5.6f, 0, -30}, 0.5f), 0);
    EXPECT_EQ(after({5.6f, 0, 30.5f}, 0), 0);
    EXPECT_EQ(after({7.2f, 0, -30}, 0.5f), 0);
    EXPECT_EQ(after({7.2f, 0, 30.5f}, 0), 1);
}

/// Wires itself when it starts, as the game's screens do.
struct EventLog : Component {
    explicit EventLog(std::vector<std::string>& into) : log(into) {}
    // Connects only now, so an event raised before this component has started would be missing
    // from the log.
    void Start() override {
        auto& container = Require<Container>();
        container.onShowStart.Connect(*this, [this] { log.push_back("show"); });
        container.onVisible.Connect(*this, [this] { log.push_back("visible"); });
        container.onHideStart.Connect(*this, [this] { log.push_back("hide"); });
        container.onHidden.Connect(*this, [this] { log.push_back("hidden"); });
    }
    std::vector<std::string>& log;
};

TEST_F(UiCanvas, APopupRaisesEachEventOnceAfterItsComponentsHaveStarted) {
    std::vector<std::string> log;
    RegisterPrefab("Popup/Test", [&log](Object& root) {
        root.Add<Popup>();
        root.Add<EventLog>(log);
    });
    EXPECT_EQ(Popup::Get("Unknown"), nullptr);
    // The name is looked up under "Popup/". The popup exists from here on but is not visible until
    // it is shown.
    Popup& popup = *Popup::Get("Test");
    Step();
    EXPECT_TRUE(Popup::VisiblePopups().empty());

    After(screen, 0, [&popup] { popup.Show(), popup.Show(); });
    Step();
    EXPECT_THAT(log, ElementsAre("show"));
    EXPECT_THAT(Popup::VisiblePopups(), ElementsAre(&popup));
    RunFor(1);
    popup.Hide();
    popup.Hide();
    // A popup leaves the visible ones as soon as hiding begins, before its hidden event.
    EXPECT_TRUE(Popup::VisiblePopups().empty());
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("show", "visible", "hide", "hidden"));
}

TEST_F(UiCanvas, AViewShowsWhenItStartsAndCanReturnAfterHiding) {
    std::vector<std::string> log;
    // The view is added before the log and is never told to show, yet its first event must wait
    // until the log has started and connected.
    auto& view = screen.AddChild("view").Add<View>();
    view.GetObject().Add<EventLog>(log);
    RunFor(1);
    view.Hide();
    RunFor(1);
    EXPECT_FALSE(view.IsActive());
    view.Show();
    RunFor(1);
    EXPECT_TRUE(IsShown(view.GetObject()));
    EXPECT_THAT(log, ElementsAre("show", "visible", "hide", "hidden", "show", "visible"));
}

}  // namespace
}  // namespace engine::ui
