/*
 * Draws a small world with its controls and a popup into an offscreen window and judges the frames
 * by the share of pixels that fit in chosen areas. The fixture's constructor builds the scene and
 * runs it for one second; the tests then change something, draw again and compare. Helpers turn
 * parts of the interface and points of the world into screen rectangles, in which they count the
 * pixels that are like a colour or differ between two frames.
 */
#include <cstdlib>

#include "content/kit/Kit.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Scenery.h"
#include "host/Window.h"
#include "host/render/Renderer.h"
#include "support/Blocks.h"
#include "support/TouchTest.h"

namespace host {
namespace {

using namespace engine;
namespace kit = content::kit;

// Both the fill of the rows and the colour by which the popup test finds them.
constexpr Color kRowColor = kit::kPink;

struct ShowcaseRows : Component, ui::ScrollListDelegate {
    // Twenty cells of 204 make 4080 units, far more than the popup's height of 800, so rows run
    // past the edge of the list and have to be clipped.
    int GetNumberOfCells(ui::ScrollList&) override { return 20; }
    float GetCellViewSize(ui::ScrollList&, int) override { return 204; }
    Object& GetCellView(ui::ScrollList& list, int) override { return list.GetCellView(Prefab("Row")); }
};

void BuildRow(Object& row) {
    const ui::Image& card = kit::Card(row, "card", kit::Fill(8), kRowColor);
    kit::Picture(card, "icon", kit::At(kit::kLeft, {16, 4}, {160, 160}), Sprite::FromModel("brainrots/toasty"));
    kit::Label(card, "name", kit::Inset(190, 20, 20, 100), "Toasty <color=#ffe45c>x3</color>");
    kit::PriceTag(card, "price", kit::At(kit::kBottomRight, {-70, 28}, {240, 64}), "1.5K");
}

void BuildPopup(Object& root) {
    Object& body = kit::Popup(root, {.title = "Showcase", .size = {1120, 800}}).body;
    ui::ScrollList& list = kit::ScrollList(body, "list", kit::LeftStrip(600));
    // Set before the reload, since the list's cell count, sizes and views come from this delegate.
    list.SetDelegate(root.Add<ShowcaseRows>());
    list.ReloadData(0.03f);
    Object& column = kit::Column(body, "controls", kit::RightStrip(400), 22);
    kit::TabButton(column, "tab", kit::Sized({340, 100}), "Skins", "skin");
    kit::Toggle(column, "toggle", kit::Sized({200, 96}));
    kit::ProgressBar(column, "bar", kit::Sized({340, 50})).value = 0.6f;
    kit::CoinButton(column, "coinButton", kit::Sized({340, 120}), "2500");
    kit::AdButton(column, "freeButton", kit::Sized({340, 120}));
}

/// One of everything that is drawn, checked by what the picture must show rather than by its pixels. Set
/// BRAINROT_TEST_PICTURES to a folder to keep the frames.
class Showcase : public test::TouchTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The members declared below are already built when this body runs, so `figure` and `sparks`
    // can be filled here.
    Showcase() {
        App().screenSize = GetParam();
        RegisterPrefab("Row", BuildRow);
        RegisterPrefab("Popup/Showcase", BuildPopup);
        Object::Create("camera", {0, 7, -16}).LookAt({0, 4, 0}).Add<Camera>();
        auto& scenery = Object::Create("ground").Add<Scenery>();
        scenery.Add({.position = {0, -1, 0},
                     .size = {2000, 2, 2000},
                     .color = Color::Hex(0x6fcf4a),
                     .pattern = Pattern::Checker});
        test::Floor(1000);
        for (const float x : {-34.f, -18.f, 26.f})
            scenery.AddModel("scenery/tree_round", {.position = {x, 0, 34}, .shadowRadius = 6});

        figure.SetYaw(160).Add<ModelRenderer>("skins/rookie").shadowRadius = 2;
        figure.Add<Animator>("player").SetFloat("Speed", 24);
        sparks.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/star"),
                                                    .rate = 40,
                                                    .speed = {3, 6},
                                                    .cone = 30,
                                                    .colors = {kit::kYellow},
                                                    .playOnEnable = true});
        const ui::Canvas& sign = kit::WorldCanvas(figure, "sign", {0, 8, 0}, {.size = {340, 130}, .width = 6});
        worldButton = kit::Button(sign, "stealButton", kit::Fill(), {.text = "Steal", .color = kit::kRed});

        Object& hud = kit::ScreenCanvas(Object::Create("hud")).GetObject();
        stick = kit::Joystick(hud, "stick", kit::At(kit::kBottomLeft, {90, 90}, {340, 340}));
        kit::RoundButton(hud, "jump", kit::At(kit::kBottomRight, {-90, 90}, {220, 220}), {"Jump", "jump", kit::kBlue});
        kit::TileButton(hud, "shop", kit::At(kit::kLeft, {30, 100}, {140, 140}), {"Shop", "shop", kit::kPurple});
        kit::PriceTag(hud, "coins", kit::At(kit::kTop, {0, -30}, {300, 80}), "12.4K");
        RunFor(1);
    }

    Bitmap Draw(const std::string& keepAs = {}) {
        renderer.Draw(Pace::Complete);
        Bitmap frame = renderer.LastFrame();
        // A frame is kept only when the variable is set and the call names it. The width in the
        // file name keeps the three screens apart, as in `world-1280.png`.
        if (const char* folder = std::getenv("BRAINROT_TEST_PICTURES"); folder && !keepAs.empty()) {
            frame.SavePng(std::string(folder) + "/" + keepAs + "-" + std::to_string(frame.size.x) + ".png");
        }
        return frame;
    }

    static Vec3 At(const Bitmap& frame, Vec2 point) {
        // Points count from the bottom and bitmap rows from the top: in a frame 720 high, y 0
        // reads row 719 and y 705.6 reads row 14. The point has to lie inside the frame, as y 720
        // would give row -1.
        const Pixel& pixel = frame.At(static_cast<int>(point.x), frame.size.y - 1 - static_cast<int>(point.y));
        return Vec3(pixel.r, pixel.g, pixel.b) / 255.f;
    }

    /// The share of an area's pixels for which `holds` is true.
    static float ShareOf(const Rect& area, const std::function<bool(Vec2)>& holds) {
        int all = 0, matching = 0;
        for (float y = area.min.y; y < area.max.y; ++y) {
            for (float x = area.min.x; x < area.max.x; ++x, ++all) matching += holds({x, y});
        }
        // If 10 pixels match in an area of 10 by 4, the share is 0.25. An empty area gives 0 / 0,
        // a NaN, which fails the checks made on it instead of passing for zero.
        return static_cast<float>(matching) / static_cast<float>(all);
    }
    static float ShareLike(const Bitmap& frame, const Rect& area, Color color) {
        // Channels run from 0 to 1, so a single one may be off by 50 of 255 (0.196) and still
        // match, but not by 52 (0.204).
        return ShareOf(area, [&](Vec2 p) { return Distance(At(frame, p), {color.r, color.g, color.b}) < 0.2f; });
    }
    static float ShareChanged(const Bitmap& before, const Bitmap& after, const Rect& area) {
        // A single channel has to move by 26 of 255 (0.102) to count; 25 (0.098) is taken as no
        // change.
        return ShareOf(area, [&](Vec2 p) { return Distance(At(before, p), At(after, p)) > 0.1f; });
    }

    static Rect Around(Vec3 centre, float reach) {
        // Both corners lie at the depth of `centre`, and the camera looks along z, so the lower
        // left corner in the world is also the lower left one on the screen.
        const Vec3 corner(reach, reach, 0);
        return {Camera::Main()->WorldToScreen(centre - corner), Camera::Main()->WorldToScreen(centre + corner)};
    }
    static Rect RectOf(const Component& part) { return ui::ScreenRect(part.GetObject()).value(); }

    Window window{Window::Kind::Offscreen, GetParam()};
    Renderer renderer;
    Object& figure = Object::Create("figure");
    Object& sparks = Object::Create("sparks", {7, 0, 0});
    Ref<ui::Button> worldButton;
    Ref<ui::Joystick> stick;
};

TEST_P(Showcase, TheWorldIsLitAndAliveUnderItsControls) {
    const Bitmap first = Draw("world");
    ASSERT_EQ(first.size, GetParam());
    const Vec2 screen = GetParam();
    const Vec3 sky = At(first, screen * Vec2(0.98f, 0.98f)), grass = At(first, screen * Vec2(0.5f, 0.02f));
    EXPECT_GT(sky.b, 0.8f);
    EXPECT_GT(grass.g, std::max(grass.r, grass.b) + 0.15f);
    EXPECT_GT(ShareLike(first, RectOf(*worldButton), kit::kRed), 0.15f);
    EXPECT_GT(ShareLike(first, RectOf(*worldButton), kWhite), 0.02f) << "its letters";

    const Rect body = Around({0, 2.5f, 0}, 2), fountain = Around({7, 2, 0}, 2);
    // Taken before the finger goes down, since the handle moves with it.
    const Rect handleAtRest = RectOf(*stick->handle);
    EXPECT_GT(ShareLike(first, handleAtRest, kWhite), 0.3f);
    Down(0, stick->ScreenPointFor({1, 0}));
    RunFor(0.2f);
    const Bitmap later = Draw();
    EXPECT_GT(ShareChanged(first, later, body), 0.02f) << "the figure runs";
    EXPECT_GT(ShareLike(later, RectOf(*stick->handle), kWhite), 0.3f);
    // The handle must have left: more than 0.3 of its old place was white, and now less than 0.25
    // may be.
    EXPECT_LT(ShareLike(later, handleAtRest, kWhite), 0.25f);

    // No time is run between these two frames, so what differs around the fountain is the sparks.
    sparks.SetActive(false);
    const Bitmap plain = Draw();
    EXPECT_GT(ShareChanged(later, plain, fountain), 0.03f);

    // Only the figure's own pixels count: those that change when it goes.
    figure.SetActive(false);
    const Bitmap empty = Draw();
    figure.SetActive(true);
    const Bitmap sunlit = Draw();
    // A black sun adds nothing, so whatever is brighter in `sunlit` than in `shaded` owes it to
    // the sun.
    RenderSettings::Current().sun.color = kBlack;
    const Bitmap shaded = Draw();
    // A pixel counts if it belongs to the figure, differing by more than 0.3 from the scene
    // without it, and if the sun brightens it by more than 0.05.
    const auto litByTheSun = [&](Vec2 p) {
        return Distance(At(sunlit, p), At(empty, p)) > 0.3f && Length(At(sunlit, p)) > Length(At(shaded, p)) + 0.05f;
    };
    EXPECT_GT(ShareOf(body, litByTheSun), 0.1f);
    const auto inItsShadow = [&](Vec2 p) { return Length(At(sunlit, p)) < Length(At(empty, p)) - 0.05f; };
    // At 1.3 to each side, both spots lie on the ground within the figure's `shadowRadius` of 2.
    for (const float side : {-1.3f, 1.3f}) EXPECT_GT(ShareOf(Around({side, 0, 0}, 0.15f), inItsShadow), 0.9f) << side;
}

TEST_P(Showcase, APopupDimsTheWorldAndClipsItsList) {
    const Bitmap before = Draw();
    ui::Popup& popup = *ui::Popup::Get("Showcase");
    popup.Show();
    RunFor(0.5f);
    const Bitmap frame = Draw("popup");
    // Near the top right corner, where the world may keep less than 60% of its former brightness.
    const Vec2 outside = Vec2(GetParam()) * 0.98f;
    EXPECT_LT(Length(At(frame, outside)), Length(At(before, outside)) * 0.6f);
    EXPECT_GT(ShareLike(frame, ui::ScreenRect(*popup.window->Find("controls")).value(), kit::kPanel), 0.3f);

    const Rect list = RectOf(*popup.GetObject().GetInChildren<ui::ScrollList>());
    // Rows must show inside the list, or finding none of their colour outside it would prove
    // nothing.
    EXPECT_GT(ShareLike(frame, list, kRowColor), 0.3f);
    // Two pixels of margin keep the list's own edge out of both strips. The upper strip takes the
    // left fifth of the width: 100 pixels for a list 500 wide.
    const Rect below{{list.min.x, 0}, {list.max.x, list.min.y - 2}};
    const Rect above{{list.min.x, list.max.y + 2}, {list.min.x + list.Size().x / 5, Vec2(GetParam()).y}};
    EXPECT_EQ(ShareLike(frame, below, kRowColor), 0);
    EXPECT_EQ(ShareLike(frame, above, kRowColor), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Showcase,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)),
                         [](const auto& test) {
                             return std::to_string(test.param.x) + "x" + std::to_string(test.param.y);
                         });

}  // namespace
}  // namespace host
