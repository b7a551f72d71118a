#include "host/render/Renderer.h"

#include "content/kit/Kit.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Scenery.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WorldCover.h"
#include "host/Window.h"
#include "host/render/Rehearsal.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using host::Bitmap;
using host::Pixel;

constexpr Color kPureRed = Color::Hex(0xff0000);

bool IsRed(Pixel pixel) {
    return pixel.r > 220 && pixel.g < 40 && pixel.b < 40;
}
bool IsWhite(Pixel pixel) {
    return std::min({pixel.r, pixel.g, pixel.b}) > 240;
}
bool IsDark(Pixel pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) < 80;
}

/// The share of the pixels in `area` (y up) for which `test` holds.
template <class Test>
float ShareOf(const Bitmap& picture, const Rect& area, Test test) {
    const glm::ivec2 low = glm::max(area.min, 0.f), high = glm::min(area.max, Vec2(picture.size));
    int count = 0;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) count += test(picture.At(x, picture.size.y - 1 - y));
    }
    return static_cast<float>(count) / ((high.x - low.x) * (high.y - low.y));
}

Rect AreaOf(const Component& component) {
    return ui::ScreenRect(component.GetObject()).value();
}

class RendererTest : public test::EngineTest {
protected:
    RendererTest() {
        camera.GetObject().LookAt({0, 4, 0});
        kit::ScreenCanvas(screen);
    }

    Bitmap Shot() {
        Step();
        stats = renderer.Draw(host::Pace::Complete);
        return renderer.LastFrame();
    }
    /// As the game draws it.
    Bitmap Frame() {
        Step();
        stats = renderer.Draw(host::Pace::Smooth);
        return renderer.LastFrame();
    }
    /// The first frames also rehearse the shaders, which counts as drawing.
    void PassRehearsals() {
        for (size_t rehearsal = 0; rehearsal <= host::RehearsalPictures().size(); ++rehearsal) Frame();
    }
    void AddWall() { world.Add<Scenery>().Add({.position = {0, 4, 20}, .size = {80, 60, 1}, .bevel = 0}); }

    host::Window context{host::Window::Kind::Offscreen, {64, 64}};
    host::Renderer renderer;
    host::DrawStats stats;
    Camera& camera = Object::Create("Camera", {0, 8, -18}).Add<Camera>();
    Object& screen = Object::Create("Screen");
    Object& world = Object::Create("World");
};

TEST_F(RendererTest, FillsAndClipsImages) {
    ui::Image& image = kit::Solid(screen, "image", kit::Sized({600, 600}), kPureRed);
    const Rect area = AreaOf(image);
    const Rect topRight{area.Centre(), area.max}, bottomLeft{area.min, area.Centre()};
    image.fill = ui::Fill::Horizontal;
    image.fillAmount = 0.25f;
    const Bitmap picture = Shot();
    EXPECT_NEAR(ShareOf(picture, topRight, IsRed), 0, 0.02);
    EXPECT_NEAR(ShareOf(picture, bottomLeft, IsRed), 0.5, 0.02);

    image.fill = ui::Fill::None;
    Object& window = kit::Node(screen, "window", kit::Sized({300, 300}));
    window.Add<ui::ScrollView>();
    image.GetObject().SetParent(&window, KeepPose::Local);
    EXPECT_NEAR(ShareOf(Shot(), area, IsRed), 0.25, 0.02);
}

TEST_F(RendererTest, TextIsOutlinedAtEverySizeAndFollowsItsLabel) {
    kit::Solid(screen, "ground", kit::Fill(), kPureRed);
    for (const float size : {30.f, 300.f}) {
        ui::Text& label = kit::Label(screen, "label", kit::Sized(Vec2(3.6f, 1.1f) * size), "HOME", {.size = size});
        const Bitmap picture = Shot();
        EXPECT_GT(ShareOf(picture, AreaOf(label), IsWhite), 0.1) << size;
        EXPECT_GT(ShareOf(picture, AreaOf(label), IsDark), 0.1) << size;
        label.text = " ";
        EXPECT_EQ(ShareOf(Shot(), AreaOf(label), IsRed), 1);
    }
}

TEST_F(RendererTest, AWallHidesAWorldCanvasUnlessItIsOnTop) {
    ui::Canvas& canvas = kit::WorldCanvas(world, "card", {0, 4, 0});
    const ui::Image& card = kit::Solid(canvas, "card", kit::Fill(), kPureRed);
    world.Add<Scenery>().Add({.position = {10, 4, -5}, .size = {20, 20, 1}, .bevel = 0});
    EXPECT_NEAR(ShareOf(Shot(), AreaOf(card), IsRed), 0.5, 0.05);
    canvas.onTop = true;
    EXPECT_GT(ShareOf(Shot(), AreaOf(card), IsRed), 0.95);
}

TEST_F(RendererTest, AWorldCanvasFadesUnderAWorldCoverBackToItsFeatherAndWhollyWhenMuchOfItIsHidden) {
    ui::Canvas& canvas = kit::WorldCanvas(world, "card", {0, 4, 0});
    const ui::Image& card = kit::Solid(canvas, "card", kit::Fill(), kPureRed);
    const Rect area = AreaOf(card);
    Object& button = kit::Node(screen, "button", kit::Sized({1, 1}));
    ui::WorldCover& cover = button.Add<ui::WorldCover>();
    auto& box = *button.Get<ui::RectTransform>();
    // Covers that share of the card from its left edge, with a feather of this share of its width.
    const auto coverFromLeft = [&](float share, float featherShare) {
        const Rect under{area.min, {area.min.x + area.Size().x * share, area.max.y}};
        box.anchoredPosition = ui::ScreenToLocal(screen, under.Centre());
        box.sizeDelta = under.Size() / ui::ScreenScale();
        cover.feather = area.Size().x * featherShare / ui::ScreenScale();
        return under;
    };

    const Rect strip = coverFromLeft(0.04f, 0.1f);
    const float band = cover.feather * ui::ScreenScale();
    const Rect beyond{{strip.max.x + band + 1, area.min.y}, area.max};
    const Rect inBand{{strip.max.x + 1, area.min.y}, {strip.max.x + band / 2, area.max.y}};
    ASSERT_GT(inBand.Size().x, 4);
    Bitmap picture = Shot();
    EXPECT_EQ(ShareOf(picture, strip, IsRed), 0);
    EXPECT_GT(ShareOf(picture, beyond, IsRed), 0.95);
    EXPECT_GT(ShareOf(picture, inBand, [](Pixel pixel) { return pixel.r > 20; }), 0.9);
    EXPECT_LT(ShareOf(picture, inBand, IsRed), 0.1);

    // Half under it, none of a card that faces the camera is left, not even far beyond the feather; a sign fixed in
    // the scene keeps what lies beyond.
    const Rect half = coverFromLeft(0.5f, 0.1f);
    const Rect farBeyond{{half.max.x + band + 1, area.min.y}, area.max};
    EXPECT_EQ(ShareOf(Shot(), farBeyond, IsRed), 0);
    canvas.faceCamera = false;
    canvas.GetObject().SetLocalRotation(camera.GetObject().Rotation());
    EXPECT_GT(ShareOf(Shot(), farBeyond, IsRed), 0.95);
    canvas.faceCamera = true;

    // A cover fades with its object, and the screen's own canvases never fade under it.
    auto& group = button.Add<ui::CanvasGroup>();
    group.alpha = 0;
    EXPECT_GT(ShareOf(Shot(), area, IsRed), 0.95);
    group.alpha = 1;
    // Half beyond the screen's edge, the card is gone as well.
    const Vec3 seen = camera.WorldToScreen(canvas.GetObject().Position());
    canvas.GetObject().SetPosition(camera.ScreenToWorld({0, seen.y}, seen.z));
    EXPECT_EQ(ShareOf(Shot(), {{0, area.min.y}, {area.Size().x / 2 - 1, area.max.y}}, IsRed), 0);
    canvas.GetObject().SetPosition({0, 4, 0});
    kit::Solid(screen, "backdrop", kit::Fill(), kPureRed).GetObject().SetSiblingIndex(0);
    EXPECT_GT(ShareOf(Shot(), half, IsRed), 0.95);
}

TEST_F(RendererTest, ASignThatDoesNotGiveWayFadesBehindTheLettersOfACardThatFacesTheCamera) {
    // Two red signs side by side, and a card before the left one, with a gap between its letters.
    const auto sign = [&](const char* name, float x) -> const ui::Image& {
        ui::Canvas& canvas = kit::WorldCanvas(world, name, {x, 4, 10}, {.faceCamera = false});
        canvas.GetObject().SetLocalRotation(camera.GetObject().Rotation());
        return kit::Solid(canvas, name, kit::Fill(), kPureRed);
    };
    const ui::Image& leftSign = sign("left", -4.5f);
    const Rect left = AreaOf(leftSign), right = AreaOf(sign("right", 4.5f));
    ui::Canvas& card = kit::WorldCanvas(world, "card", {-4.5f, 5, 5}, {.width = 5});
    const Rect letters = AreaOf(kit::Label(card, "name", kit::Fill(), "x    x", {.size = 90}));
    // Between the letters on the screen, and the same place on the other sign.
    const Rect within{letters.Centre() - letters.Size() * Vec2(0.08f, 0.1f),
                      letters.Centre() + letters.Size() * Vec2(0.08f, 0.1f)};
    const Vec2 across{right.Centre().x - left.Centre().x, 0};
    ASSERT_TRUE(left.Overlaps(within) && !right.Overlaps(within));

    Bitmap picture = Shot();
    EXPECT_LT(ShareOf(picture, within, IsRed), 0.02);
    EXPECT_GT(ShareOf(picture, {within.min + across, within.max + across}, IsRed), 0.95);
    ASSERT_LT(letters.max.x, left.max.x - 10);
    EXPECT_GT(ShareOf(picture, {{letters.max.x, left.min.y}, left.max}, IsRed), 0.95);

    // A sign that faces the camera but does not give way, such as a pad's, is cut in the same way.
    ui::Canvas& leftCanvas = *leftSign.GetObject().Parent()->Get<ui::Canvas>();
    leftCanvas.faceCamera = true;
    EXPECT_LT(ShareOf(Shot(), within, IsRed), 0.02);
    leftCanvas.faceCamera = false;

    // A card behind the sign, or one fixed in the scene as well, leaves it whole between its letters.
    card.GetObject().SetPosition({-4.5f, 4, 20});
    EXPECT_GT(ShareOf(Shot(), within, IsRed), 0.95);
    card.GetObject().SetPosition({-4.5f, 5, 5});
    card.faceCamera = false;
    card.GetObject().SetLocalRotation(camera.GetObject().Rotation());
    EXPECT_GT(ShareOf(Shot(), within, IsRed), 0.95);
}

TEST_F(RendererTest, WhenTimeStopsTheWorldOfTheFrameBeforeStandsWithoutBeingDrawnAgain) {
    const ui::Image& card = kit::Solid(kit::WorldCanvas(world, "card", {0, 4, 0}), "card", kit::Fill(), kPureRed);
    AddWall();
    PassRehearsals();
    const Bitmap running = Frame();
    ASSERT_GT(stats.triangles, 0);
    Time::SetScale(0);
    for (int still = 0; still < 2; ++still) {
        const Bitmap picture = Frame();
        EXPECT_EQ(stats.triangles, 0) << still;
        EXPECT_EQ(picture.pixels, running.pixels) << still;
    }
    EXPECT_GT(ShareOf(running, AreaOf(card), IsRed), 0.95);
    // A view that has changed is drawn, and then kept.
    camera.GetObject().SetPosition({0, 8, -17});
    Frame();
    EXPECT_GT(stats.triangles, 0);
    Frame();
    EXPECT_EQ(stats.triangles, 0);
    Time::SetScale(1);
    Frame();
    EXPECT_GT(stats.triangles, 0);
}

TEST_F(RendererTest, WhileTimeStandsStillTheScreenIsDrawnOnceOverTheWorld) {
    AddWall();
    kit::Solid(*screen.Get<ui::Canvas>(), "veil", kit::Fill(), kBlack.WithAlpha(0.5f));
    PassRehearsals();
    const Bitmap running = Frame();
    Time::SetScale(0);
    for (int still = 0; still < 3; ++still) EXPECT_EQ(Frame().pixels, running.pixels) << still;
}

TEST_F(RendererTest, WhileTimeStandsStillACamerasPictureIsDrawnAsWhileItRuns) {
    AddWall();
    Camera& preview = Object::Create("preview", {0, -500, 0}).Add<Camera>();
    preview.targetTexture = "preview";
    preview.targetSize = {40, 40};
    preview.clearColor = kPureRed;
    const ui::Image& picture = kit::Picture(*screen.Get<ui::Canvas>(), "picture", kit::Share({0.5f, 0}, {1, 1}),
                                            Sprite::FromCamera("preview"));
    PassRehearsals();
    const Bitmap running = Frame();
    ASSERT_GT(ShareOf(running, AreaOf(picture), IsRed), 0.8f);
    // Then the world's multisampled buffer is free once resolved, and the camera draws in its corner.
    Time::SetScale(0);
    for (int still = 0; still < 3; ++still) EXPECT_EQ(Frame().pixels, running.pixels) << still;
    // When the view changes, the camera draws there first, and the world over it.
    camera.GetObject().SetPosition({0, 8, -17});
    const Bitmap moved = Frame();
    Time::SetScale(1);
    EXPECT_EQ(moved.pixels, Frame().pixels);
}

TEST_F(RendererTest, ManyCardsAndAHudAreThreeDrawCalls) {
    Shot();
    Shot();
    const int bare = stats.drawCalls;
    for (int i = 0; i < 40; ++i)
        kit::Sign(world, "card", {i % 8 * 9 - 32, i / 8 * 4, 30}, "$" + std::to_string(i) + "/s");
    kit::ConfirmButton(screen, "button", kit::Sized({340, 120}), "Go");
    kit::Joystick(screen, "joystick", kit::At(kit::kBottomLeft, {60, 60}, {340, 340}));
    Shot();
    // The cards are one call. The HUD is two: its letters and small drawings share one page of the atlas, and the
    // stick's larger drawings another.
    EXPECT_EQ(stats.drawCalls, bare + 3);
}

TEST_F(RendererTest, AMissingDrawingIsOneFault) {
    kit::Picture(screen, "picture", kit::Sized({100, 100}), Sprite("no/such/drawing"));
    ExpectFaults(1);
    Shot();
    Shot();
}

}  // namespace
