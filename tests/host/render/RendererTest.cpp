#include "host/render/Renderer.h"

#include <fmt/core.h>

#include <set>

#include "content/kit/Kit.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scenery.h"
#include "host/Window.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
namespace kit = content::kit;
using host::Bitmap;
using host::Pixel;

constexpr Color kPureRed = Color::Hex(0xff0000);

bool IsRed(Pixel pixel) { return pixel.r > 220 && pixel.g < 40 && pixel.b < 40; }
bool IsWhite(Pixel pixel) { return std::min({pixel.r, pixel.g, pixel.b}) > 240; }
bool IsDark(Pixel pixel) { return std::max({pixel.r, pixel.g, pixel.b}) < 80; }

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

Rect AreaOf(const Component& component) { return ui::ScreenRect(component.GetObject()).value(); }

class GalleryRows : public Component, public ui::ScrollListDelegate {
    int GetNumberOfCells(ui::ScrollList&) override { return 20; }
    float GetCellViewSize(ui::ScrollList&, int) override { return 204; }
    Object& GetCellView(ui::ScrollList& list, int) override { return list.GetCellView(Prefab("Row")); }
};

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
    const struct {
        ui::Fill fill;
        float amount, topRight, bottomLeft;
    } cases[] = {{ui::Fill::Horizontal, 0.25f, 0, 0.5f},
                 {ui::Fill::Vertical, 0.75f, 0.5f, 1},
                 {ui::Fill::Radial, 0.625f, 1, 0.5f}};
    for (const auto& each : cases) {
        image.fill = each.fill;
        image.fillAmount = each.amount;
        const Bitmap picture = Shot();
        EXPECT_NEAR(ShareOf(picture, topRight, IsRed), each.topRight, 0.02) << each.amount;
        EXPECT_NEAR(ShareOf(picture, bottomLeft, IsRed), each.bottomLeft, 0.02) << each.amount;
    }

    image.fill = ui::Fill::None;
    Object& window = kit::Node(screen, "window", kit::Sized({300, 300}));
    window.Add<ui::Clip>();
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

TEST_F(RendererTest, ManyCardsAndAHudAreTwoDrawCalls) {
    Shot();
    const int bare = stats.drawCalls;
    for (int i = 0; i < 40; ++i) kit::Sign(world, "card", {i % 8 * 9 - 32, i / 8 * 4, 30}, "$" + std::to_string(i) + "/s");
    kit::ConfirmButton(screen, "button", kit::Sized({340, 120}), "Go");
    kit::Joystick(screen, "joystick", kit::At(kit::kBottomLeft, {60, 60}, {340, 340}));
    Shot();
    EXPECT_EQ(stats.drawCalls, bare + 2);
}

TEST_F(RendererTest, AMissingDrawingIsOneFault) {
    kit::Picture(screen, "picture", kit::Sized({100, 100}), Sprite("no/such/drawing"));
    ExpectFaults(1);
    Shot();
    Shot();
}

class ShowcaseTest : public RendererTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ShowcaseTest, ShowsEveryKindOfThing) {
    App().screenSize = {GetParam().first, GetParam().second};
    const Rect whole{{0, 0}, App().screenSize};
    const auto around = [&](Vec3 point) {
        const Vec2 pixel = camera.WorldToScreen(point), reach(App().screenSize.y / 12);
        return Rect{pixel - reach, pixel + reach};
    };
    const auto shadesIn = [](const Bitmap& picture, const Rect& area) {
        std::set<int> shades;
        ShareOf(picture, area, [&](Pixel p) { return shades.insert(p.r / 8 << 16 | p.g / 8 << 8 | p.b / 8).second; });
        return shades.size();
    };

    world.Add<Scenery>().Add(
        {.position = {0, -1, 0}, .size = {900, 2, 900}, .color = Color::Hex(0x5fd35f), .pattern = Pattern::Checker});
    Object& boss = world.AddChild("boss").SetYaw(160);
    boss.Add<ModelRenderer>("characters/boss").shadowRadius = 4;
    boss.Add<Animator>("boss").Play("Walk");
    world.AddChild("sparks", {-9, 4, 0})
        .Add<ParticleSystem>(ParticleSettings{.rate = 90, .speed = {2}, .size = {2}, .cone = 180, .colors = {kPureRed}})
        .Play();
    const auto steal = kit::ConfirmButton(kit::WorldCanvas(world, "offer", {9, 5, 0}), "steal", kit::Fill(30), "STEAL");
    const ui::Joystick& stick = kit::Joystick(screen, "joystick", kit::At(kit::kBottomLeft, {60, 60}, {340, 340}));
    RunFor(1);

    const Bitmap play = Shot();
    const auto isSky = [](Pixel p) { return p.b > 180 && p.b >= p.r; };
    const auto isGreen = [](Pixel p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    EXPECT_GT(ShareOf(play, {{0, whole.max.y * 0.95f}, whole.max}, isSky), 0.7);
    EXPECT_GT(ShareOf(play, {{whole.max.x / 2, 0}, whole.max * Vec2(1, 0.2f)}, isGreen), 0.9);
    EXPECT_GT(shadesIn(play, around({0, 5, 0})), 30u) << "the model is lit";
    EXPECT_GT(ShareOf(play, around({-9, 4, 0}), IsRed), 0.1) << "the particles";
    EXPECT_GT(ShareOf(play, AreaOf(steal.button), IsWhite), 0.03) << "the button's text";
    EXPECT_LT(ShareOf(play, AreaOf(stick), isGreen), 0.95) << "the joystick";
    RunFor(0.3f);
    EXPECT_NE(ShareOf(Shot(), around({0, 2, 0}), isGreen), ShareOf(play, around({0, 2, 0}), isGreen)) << "it walks";

    RegisterPrefab("Row", [](Object& row) {
        const ui::Image& card = kit::Card(row, "card", kit::Fill(8));
        kit::Picture(card, "icon", kit::At(kit::kLeft, {20, 0}, {170, 170}), Sprite::FromModel("characters/boss"));
        kit::Solid(card, "mark", kit::RightStrip(30, 30), kPureRed);
        kit::Label(card, "text", kit::Inset(210, 10, 80, 20),
                   "Wakes up when you carry a <color=#ffe14d>brainrot</color>, and throws you a long way.",
                   {.align = ui::Align::Left, .wrap = true});
    });
    Ref<ui::ScrollList> list;
    RegisterPrefab("Popup/Gallery", [&](Object& root) {
        list = kit::ScrollList(kit::Popup(root, {.title = "Gallery"}).body, "list", kit::Fill());
        list->SetDelegate(root.Add<GalleryRows>());
    });
    ui::Popup::Get("Gallery")->Show();
    list->ReloadData(0.5f);
    RunFor(1);

    const Bitmap popup = Shot();
    const Rect rows = AreaOf(*list);
    const Vec2 band{0, rows.Size().y / 8};
    EXPECT_GT(ShareOf(popup, rows, IsRed), 0.01);
    EXPECT_GT(ShareOf(popup, rows, IsWhite), 0.01);
    EXPECT_EQ(ShareOf(popup, {rows.min - band, {rows.max.x, rows.min.y}}, IsRed), 0) << "the list clips its rows";
    EXPECT_LT(ShareOf(popup, {{0, whole.max.y * 0.98f}, whole.max}, isSky), 0.1) << "the world is dimmed";

    if (const char* folder = std::getenv("BRAINROT_SHOTS")) {
        play.SavePng(fmt::format("{}/play-{}.png", folder, play.size.x));
        popup.SavePng(fmt::format("{}/popup-{}.png", folder, play.size.x));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowcaseTest,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(2520, 1080)));

}  // namespace
