/*
 * Draws small scenes offscreen and compares pixels read back from the GPU with colours worked out
 * by hand. A test places objects before a camera at the origin, turns them into a `DrawList`,
 * draws that into a multisampled target and resolves it before reading. Fog, blending, fading,
 * holes in walls, the painted ground and pictures for sprites are covered this way. Tests that
 * depend on gradual fades let time run before they read.
 */
#include "host/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Scenery.h"
#include "engine/graphics/SightFade.h"
#include "host/Window.h"
#include "host/render/Gl.h"
#include "host/render/Rehearsal.h"
#include "support/AssetTest.h"

namespace host {
namespace {

using namespace engine;
using test::IsNear;

constexpr int kSide = 64;

/// A small square picture from the origin along +z.
class SceneRendererTest : public test::AssetTest {
protected:
    // Points from `WorldToScreen` are used directly as pixel places, so the screen must be as
    // large as the target. The lamp glows, which lets tests expect its plain red whatever the
    // light.
    SceneRendererTest() {
        App().screenSize = {kSide, kSide};
        WriteModel("lamp", "box 0,0,0 4,4,4 #ff0000 glow");
    }

    /// Of the bound framebuffer, from 0 to 1.
    static Vec4 PixelAt(gl::Size place) {
        glm::vec<4, uint8_t> bytes;
        glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bytes);
        return Vec4(bytes) / 255.f;
    }

    /// `point` runs from 0 to 1 across a region that is `side` pixels wide.
    static Vec4 PixelOf(const TextureRegion& region, float side, Vec2 point) {
        // This leaves the target unbound, so pixels of the target have to be read before the first
        // call.
        const gl::Name<gl::Kind::Framebuffer> reader;
        glBindFramebuffer(GL_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.texture, 0);
        // Dividing by the region's own size gives its offset counted in regions, so the size of
        // the whole texture need not be known. For a region in the texture's corner, 1 lands on
        // pixel `side - 1`, the last one.
        return PixelAt((region.bottomLeft / (region.topRight - region.bottomLeft) + point) * (side - 1));
    }

    // Builds the draw list anew, so changes to the scene since the last call show. The resolved
    // picture stays bound, and callers may read more of its pixels afterwards.
    Vec3 Middle() {
        target.Bind();
        renderer.Draw(DrawList::Of(camera));
        target.Resolve();
        return PixelAt(gl::Size(kSide / 2));
    }

    // Members are built in this order and destroyed in reverse: the window's GL context has to
    // exist before the renderer and the target, and outlive them.
    Window context{Window::Kind::Offscreen, {kSide, kSide}};
    SceneRenderer renderer{{}};
    gl::RenderTarget target{{kSide, kSide}};
    Camera& camera = Object::Create("camera").Add<Camera>();
};

TEST_F(SceneRendererTest, FogIsMeasuredFromTheFocusAndCapped) {
    // The wall's front face is at z = 100, far enough for the fog to reach its cap: black with 0.6
    // of white over it gives 0.6. With the focus moved onto that face the distance is 0, and the
    // wall is nearly black again.
    Object::Create("map").Add<Scenery>().Add({.position = {0, 0, 101}, .size = {200, 200, 2}, .color = kBlack});
    RenderSettings::Current().fog = {.enabled = true, .color = kWhite, .density = 0.1f, .maxOpacity = 0.6f};
    EXPECT_TRUE(IsNear(Middle(), Vec3(0.6f), 0.02f));
    camera.focus = Vec3(0, 0, 100);
    EXPECT_LT(Middle().r, 0.1f);
}

TEST_F(SceneRendererTest, SeeThroughModelsBlendFromFarToNear) {
    camera.clearColor = kBlack;
    Object::Create("near", {0, 0, 10}).Add<ModelRenderer>("lamp").material = {.tint = {0, 0, 0, 0.5f},
                                                                              .emission = {0, 1, 0}};
    Object::Create("far", {0, 0, 20}).Add<ModelRenderer>("lamp").material.tint.a = 0.5f;
    // The far lamp leaves 0.5 red on black. The near one halves that to 0.25 and adds half its
    // green glow, 0.5. Blended the other way round, the result would be (0.5, 0.25, 0).
    EXPECT_TRUE(IsNear(Middle(), {0.25f, 0.5f, 0}, 0.02f));
}

TEST_F(SceneRendererTest, AFigureInTheWayCoversHalfOfEachPixelAndShowsOnlyItsNearestFace) {
    camera.clearColor = kBlack;
    // The camera looks along +z, so the green slab hides the blue one; any blue in the result
    // would mean that the back slab shows through.
    WriteModel("slabs", "box 0,0,0 4,4,1 #00ff00 glow\nbox 0,0,2 4,4,1 #0000ff glow");
    Object::Create("figure", {0, 0, 12}).Add<ModelRenderer>("slabs");
    EXPECT_TRUE(IsNear(Middle(), {0, 1, 0}, 0.02f));
    camera.focus = Vec3(0, 0, 30);
    // The followed player and the focus are at z = 30, which puts the figure at 12 between them
    // and the camera.
    camera.followed = Object::Create("player", {0, -4, 30});
    RunFor(1);
    EXPECT_TRUE(IsNear(Middle(), {0, kSeenThrough, 0}, 0.02f)) << "its back face stays hidden behind its front";
}

TEST_F(SceneRendererTest, WhatFadesCoversItsShareOfThePictureInFinerStepsThanASampleOfAPixel) {
    camera.clearColor = kBlack;
    ModelRenderer& figure = Object::Create("figure", {0, 0, 10}).Add<ModelRenderer>("lamp");
    // The mean of the middle of the picture, with the figure covering that share of it.
    const auto covered = [&](float share) {
        DrawList list = DrawList::Of(camera);
        // Set on the list itself, so an exact share is tested without waiting for a fade. The
        // figure is the scene's sole mesh, hence index 0.
        list.meshes.at(0).coverage = share;
        target.Bind();
        renderer.Draw(list);
        target.Resolve();
        // Averages the 16 by 16 pixels from 24 to 39. A single pixel could not show a share finer
        // than its samples; a pattern over many pixels can.
        constexpr int kFrom = kSide / 2 - 8, kAcross = 16;
        std::vector<glm::vec<4, uint8_t>> pixels(kAcross * kAcross);
        glReadPixels(kFrom, kFrom, kAcross, kAcross, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        float sum = 0;
        for (const auto& pixel : pixels) sum += (pixel.r + pixel.g + pixel.b) / 255.f;
        return sum / static_cast<float>(pixels.size());
    };
    for (const char* finish : {"", "gold"}) {
        figure.finish = finish;
        // Shares are judged against the full figure in the same finish, since finishes differ in
        // brightness. The tolerance of 0.035 rules out rounding to quarters: the nearest to 0.3 is
        // 0.25, already 0.05 off.
        const float whole = covered(1);
        ASSERT_GT(whole, 0.5f) << finish;
        // In whole samples, a pixel has only quarters.
        for (const float share : {0.3f, 0.6f, 0.85f})
            EXPECT_NEAR(covered(share), share * whole, 0.035f * whole) << finish;
    }
}

TEST_F(SceneRendererTest, AHouseInTheWayIsSeenThroughAHoleAroundTheFigureInIt) {
    camera.clearColor = kBlack;
    Object& figure = Object::Create("figure", {0, 0, 20});
    figure.Add<ModelRenderer>("lamp");
    Scenery& house = Object::Create("house").Add<Scenery>();
    house.seenThroughInSight = true;
    for (const float z : {10, 30}) house.Add({.position = {0, 0, z}, .size = {60, 60, 1}, .color = kWhite, .bevel = 0});
    // Taken before the focus is set, while the front wall is still whole. Its blue tells it from
    // the red figure.
    const Vec3 wallColour = Middle();
    EXPECT_GT(wallColour.b, 0.5f);

    // The hole centres on the figure, under the focus at its head.
    camera.focus = Vec3(0, kSightHoleUnderFocus, 20);
    RunFor(1);
    EXPECT_TRUE(IsNear(Middle(), {1, 0, 0}, 0.02f)) << "the figure, through the hole";
    EXPECT_TRUE(IsNear(PixelAt({2, kSide - 3}), wallColour, 0.1f)) << "the front wall, away from it";
    // The wall beyond the figure is left whole.
    figure.SetActive(false);
    // The middle now shows the wall at z = 30 through the hole in the one at z = 10. A hole in
    // both would show the black behind them.
    EXPECT_TRUE(IsNear(Middle(), wallColour, 0.1f));
}

TEST_F(SceneRendererTest, ALowWallBeforeAFigureLookedDownOnIsSeenThroughBeforeItsFeet) {
    camera.clearColor = kBlack;
    Object::Create("figure", {0, 0, 20}).Add<ModelRenderer>("lamp");
    // The wall's top is at y = 0.6. The line from the camera to the foot at (0, -1, 18) passes z =
    // 17.75 at about y = -0.73, so without a hole the wall would hide the foot.
    Object::Create("wall").Add<Scenery>().AddSeenThrough(
        {.position = {0, -0.7f, 17.75f}, .size = {60, 2.6f, 0.3f}, .color = kWhite, .bevel = 0});
    camera.GetObject().SetPosition({0, 12, 6}).LookAt({0, 0, 20});
    camera.focus = Vec3(0, 3, 20);
    RunFor(1);
    // Called for the picture it draws and leaves bound, from which `colourOf` reads.
    Middle();
    const auto colourOf = [&](Vec3 point) { return Vec3(PixelAt(gl::Size(camera.WorldToScreen(point)))); };
    EXPECT_GT(colourOf({6, -0.6f, 17.6f}).b, 0.5f) << "the wall, away from the hole";
    // Where the wall hides it, the wall lies farther along the line of sight than the focus, though nearer across the
    // ground.
    EXPECT_TRUE(IsNear(colourOf({0, -1, 18}), {1, 0, 0}, 0.02f)) << "the figure's foot, through the hole";
}

TEST_F(SceneRendererTest, GroundPaintedInPlaceOfTheSkyMakesTheSamePictureOverWhateverWasThere) {
    const Ground ground{.area = {Vec2(-300), Vec2(300)}, .height = 0};
    Scenery& lawn = Object::Create("ground").Add<Scenery>();
    lawn.backdrop = true;
    // Laid round two blocks that stand on it, one behind the other.
    Scenery& blocks = Object::Create("blocks").Add<Scenery>();
    blocks.onGround = true;
    // In these rectangles y stands for the world's z. Each block's footprint, such as x 0 to 12
    // and z 20 to 30, is cut out, so no lawn lies beneath it.
    std::vector<Rect> right{{{0, -300}, {300, 300}}};
    for (const float z : {25.f, 39.f}) {
        right = Without(right, {{0, z - 5}, {12, z + 5}});
        blocks.Add({.position = {6, 1, z}, .size = {12, 2, 10}, .color = Color::Hex(z < 30 ? 0xe04040u : 0x4040e0u)});
    }
    std::vector<Rect> pieces{{{-300, -300}, {0, 300}}};
    pieces.insert(pieces.end(), right.begin(), right.end());
    for (const Rect& piece : pieces) {
        // The top is at height 0, level with the ground in the settings. The extra 0.1 makes
        // neighbouring pieces overlap, so no sky shows through the seams.
        lawn.Add({.position = {piece.Centre().x, -1, piece.Centre().y},
                  .size = {piece.Size().x + 0.1f, 2, piece.Size().y + 0.1f},
                  .color = Color::Hex(piece.min.x < 0 ? 0x40c040u : 0xc0a060u),
                  .pattern = Pattern::Checker,
                  .bevel = 0});
    }
    Object::Create("lamp", {3, 1, 20}).Add<ModelRenderer>("lamp");
    Object::Create("wall").Add<Scenery>().Add({.position = {-20, 5, 60}, .size = {30, 10, 2}, .bevel = 0});
    camera.GetObject().SetPosition({0, 6, 0}).LookAt({0, 2, 30});
    RenderSettings::Current().ground = ground;
    // Without a sky floor both pictures would be drawn the same way, and comparing them would
    // prove nothing.
    ASSERT_TRUE(DrawList::Of(camera).SkyFloor());

    const auto picture = [&] {
        // What the last picture left: near red everywhere.
        target.Bind();
        glClearColor(1, 0, 0, 1);
        // Depth 0 is the nearest there is, so if the renderer relied on a cleared buffer without
        // clearing it, the scene would fail the depth test. The clear value is GL state that
        // persists, so it is put back to 1 afterwards.
        glClearDepthf(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearDepthf(1);
        renderer.Draw(DrawList::Of(camera));
        target.Resolve();
        std::vector<glm::vec<4, uint8_t>> pixels(kSide * kSide);
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    const auto differences = [](const auto& a, const auto& b) {
        int count = 0;
        // A pixel counts once when some channel differs by more than 2 of 255, which leaves room
        // for rounding.
        for (size_t i = 0; i < a.size(); ++i)
            count += glm::any(glm::greaterThan(glm::abs(Vec4(a[i]) - Vec4(b[i])), Vec4(2)));
        return count;
    };
    const auto overGround = picture();
    RenderSettings::Current().ground.reset();
    const auto overSky = picture();
    EXPECT_EQ(differences(overGround, overSky), 0);
    // Rows are read from the bottom up: these are the first pixels of row 2 and row 62.
    EXPECT_NE(overSky[kSide * 2], overSky[kSide * (kSide - 2)]) << "the ground below, the sky above";

    // Were the ground not drawn after all, the sky would fill its place.
    lawn.SetActive(false);
    const auto bare = picture();
    RenderSettings::Current().ground = ground;
    EXPECT_EQ(differences(picture(), bare), 0);

    // So that the rasteriser has compiled all it needs for this before play.
    EXPECT_TRUE(std::ranges::any_of(RehearsalPictures(), [](const DrawList& rehearsal) {
        return rehearsal.SkyFloor() == 1.f && rehearsal.meshes.front().backdrop;
    }));
}

TEST_F(SceneRendererTest, AnIconIsDrawnOnceOnAClearGroundWithoutDisturbingThePass) {
    constexpr float kIconSide = 256;
    target.Bind();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    target.Resolve();
    const TextureRegion plain = renderer.Picture(Sprite::FromModel("lamp"));
    const TextureRegion gold = renderer.Picture(Sprite::FromModel("lamp", "gold"));
    renderer.Picture(Sprite::FromModel("lamp"));
    // Three requests but two draws: the second plain lamp reuses the first picture, while the gold
    // finish needs its own.
    EXPECT_EQ(renderer.TakeStats().drawCalls, 2);
    // Still the blue from before, so drawing the icons has neither painted over the target nor
    // left another framebuffer bound.
    EXPECT_EQ(PixelAt({1, 1}), Vec4(0, 0, 1, 1));

    EXPECT_EQ(PixelOf(plain, kIconSide, {0.5f, 0.5f}), Vec4(1, 0, 0, 1));
    EXPECT_EQ(PixelOf(plain, kIconSide, {0.01f, 0.01f}), Vec4(0));
    EXPECT_GT(PixelOf(gold, kIconSide, {0.5f, 0.5f}).g, 0.25f);

    ExpectFaults(1);
    // Both requests give texture 0, but the missing model is reported as a fault just once.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(renderer.Picture(Sprite::FromModel("gone")).texture, 0u);
}

TEST_F(SceneRendererTest, ACamerasTextureFollowsTheScene) {
    camera.targetTexture = "preview";
    camera.targetSize = {kSide, kSide};
    camera.clearColor = kClear;
    Object& lamp = Object::Create("lamp", {0, 3, 10});
    lamp.Add<ModelRenderer>("lamp");
    const auto upperPixel = [&] {
        // Three quarters up the picture: the lamp covers this place at y = 3 and leaves it clear
        // at y = -3.
        return PixelOf(renderer.Picture(Sprite::FromCamera("preview")), kSide, {0.5f, 0.75f});
    };
    EXPECT_EQ(upperPixel(), Vec4(1, 0, 0, 1));
    lamp.SetPosition({0, -3, 10});
    Step();
    EXPECT_EQ(upperPixel(), Vec4(0));
}

}  // namespace
}  // namespace host
