#include "engine/graphics/DrawList.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scenery.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "support/AssetTest.h"

namespace engine {
namespace {

using test::IsNear;

/// A camera at the origin that looks along +z.
class DrawListTest : public test::AssetTest {
protected:
    DrawListTest() { WriteModel("ball", "ball 0,0,0 4,4,4 #ffffff"); }

    ModelRenderer& Ball(Vec3 position) { return Object::Create("ball", position).Add<ModelRenderer>("ball"); }
    DrawList Seen() const { return DrawList::Of(camera); }

    Camera& camera = Object::Create("camera").Add<Camera>();
};

TEST_F(DrawListTest, ScreenPointsStartAtTheBottomLeftAndRaysLeadBack) {
    camera.GetObject().SetPosition({5, 2, 1}).SetYaw(90);
    const Vec3 point{25, 6, -3};  // Ahead, above and to the right.
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_TRUE(IsNear(onScreen, {764.7f, 484.7f, 20}, 0.1f));
    EXPECT_TRUE(IsNear(camera.ScreenPointToRay(onScreen).At(Distance(point, camera.Position())), point));
    EXPECT_LT(camera.WorldToScreen({0, 2, 1}).z, 0);
}

TEST_F(DrawListTest, ACameraThatDrawsIntoATextureIsNotTheMainOneAndHasNoFog) {
    Camera& preview = Object::Create("preview").Add<Camera>();
    preview.targetTexture = "shop";
    RenderSettings::Current().fog.enabled = true;
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_TRUE(Seen().settings.fog.enabled);
    EXPECT_FALSE(DrawList::Of(*Camera::ForTexture("shop")).settings.fog.enabled);

    scenes::Register("next", {[] {}});
    scenes::Load("next");
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FALSE(RenderSettings::Current().fog.enabled);
}

TEST_F(DrawListTest, OnlyModelsInViewAreListedAndFarOnesAreCoarser) {
    camera.cullingMask = LayerMask::AllBut({9});
    Ball({0, 0, 200});
    Ball({22, 0, 20});  // Its centre is just outside the picture.
    Ball({0, 0, -20});
    Ball({60, 0, 20});
    Ball({0, 0, 100}).drawDistance = 50;
    Ball({0, 0, 20}).visible = false;
    Ball({0, 0, 20}).GetObject().layer = 9;
    Ball({0, 0, 20}).SetActive(false);
    Ball({0, 0, 20}).GetObject().Destroy();
    Step();
    const DrawList list = Seen();
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_TRUE(IsNear(list.matrices[list.meshes[0].firstMatrix][3], {22, 0, 20}));
    EXPECT_LT(list.meshes[1].mesh->TriangleCount(), list.meshes[0].mesh->TriangleCount());
}

TEST_F(DrawListTest, FarModelsAreLeftOutOnlyWhenWhollyCoveredAndOnlyIfTheSceneAsks) {
    Object::Create("wall", {0, 0, 50}).Add<BoxCollider>(Vec3(20, 20, 1));
    Ball({0, 0, 100});
    Ball({19.5f, 0, 100});  // Peeps round the side.
    Ball({0, 19.5f, 100});  // And over the top.
    EXPECT_EQ(Seen().meshes.size(), 3u);
    RenderSettings::Current().cullsCoveredModels = true;
    EXPECT_EQ(Seen().meshes.size(), 2u);
}

TEST_F(DrawListTest, SceneryIsMergedInChunksThatAreCulledWhole) {
    Scenery& scenery = Object::Create("map").Add<Scenery>();
    for (int i = 0; i < 10; ++i) {
        scenery.Add({.position = {i, 0, 30}, .bevel = 0}).AddModel("ball", {.position = {i, 0, -300}});
    }
    scenery.Add({.position = {0, -5, -300}, .size = {900, 1, 900}, .bevel = 0});
    const DrawList list = Seen();
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.meshes[0].mesh->TriangleCount(), 120u);
    EXPECT_EQ(list.meshes[1].mesh->TriangleCount(), 12u) << "the floor reaches into view, and brings nothing with it";
}

TEST_F(DrawListTest, AShadowFallsOnTheGroundBelowAndNotIntoAPit) {
    Object::Create("floor", {0, -6, 30}).Add<BoxCollider>(Vec3(10, 2, 10));
    Ball({0, 4, 30}).shadowRadius = 2;
    Ball({12, 4, 30}).shadowRadius = 2;
    const DrawList list = Seen();
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_TRUE(IsNear(list.shadows[0].position, {0, -5, 30}));
}

TEST_F(DrawListTest, ALineIsCutIntoRepeatsThatScrollTowardItsEnd) {
    LineRenderer& line = Object::Create("line").Add<LineRenderer>();
    line.points = {{0, -1, 10}, {0, -1, 14}};
    line.textureOffset = -0.25f;
    const DrawList list = Seen();
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[0].span, Vec2(0.75f, 1));
    EXPECT_TRUE(IsNear(list.quads[1].centre, {0, -1, 11.5f}));
    EXPECT_TRUE(IsNear(list.quads[2].centre + list.quads[2].right, line.points[1]));
}

TEST_F(DrawListTest, ParticlesStayInTheWorldUnlessTheyAreLocal) {
    for (const bool local : {false, true}) {
        Object& object = Object::Create("effect", {0, 0, 20});
        object.Add<ParticleSystem>(ParticleSettings{.burst = 1, .speed = {6}, .local = local}).Play();
        Step();
        object.SetPosition({5, 0, 20});
        RunFor(0.5f);
        ASSERT_EQ(Seen().quads.size(), 1u);
        EXPECT_TRUE(IsNear(Seen().quads[0].centre, {local ? 5 : 0, 3, 20}));
        object.SetActive(false);
    }
}

TEST_F(DrawListTest, StoppedParticlesLiveOutAndLeaveTheGamesRollsAlone) {
    Random untouched = Rng();
    auto& system = Object::Create("effect").Add<ParticleSystem>(ParticleSettings{.rate = 30, .cone = 90});
    system.Play();
    RunFor(3);
    system.Stop();
    RunFor(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 15, 1);
    RunFor(0.6f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Rng().Value(), untouched.Value());
}

TEST_F(DrawListTest, AOneShotReturnsToThePoolAfterItsLongestPartInEveryLife) {
    RegisterPrefab("pop", [](Object& root) {
        root.Add<ParticleSystem>(ParticleSettings{.burst = 3, .playOnEnable = true, .despawnWhenDone = true});
        root.AddChild("smoke").Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = {2}, .playOnEnable = true});
    });
    for (int life = 0; life < 2; ++life) {
        const Ref<Object> effect = pool::Spawn(Prefab("pop"));
        RunFor(1.5f);
        EXPECT_TRUE(effect->IsActive());
        RunFor(0.7f);
        EXPECT_FALSE(effect->IsActive());
    }
}

}  // namespace
}  // namespace engine
