/*
 * Checks what a camera's draw list holds for small scenes built from balls, boxes, lines and
 * particles. A test places objects, lets time pass where something has to change, takes a fresh
 * list and reads its meshes, quads, shadows or sky floor. The first half covers culling, merging
 * and the ground; most of the rest sets a focus on the camera and checks what fades or opens so
 * that the focus stays visible. Objects stay in the scene until they are switched off or
 * destroyed, so loops clear away their own before the next case. Expected values follow from the
 * camera's place at the origin and from a ball radius of 2.
 */
#include "engine/graphics/DrawList.h"

#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Scenery.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "support/AssetTest.h"

namespace engine {
namespace {

using test::IsNear;

/// A camera at the origin that looks along +z.
class DrawListTest : public test::AssetTest {
protected:
    // The ball is 4 across, so its surface lies 2 from its centre; many positions below are chosen
    // by that radius.
    DrawListTest() { WriteModel("ball", "ball 0,0,0 4,4,4 #ffffff"); }

    ModelRenderer& Ball(Vec3 position) { return Object::Create("ball", position).Add<ModelRenderer>("ball"); }
    // Gathers anew on each call, so a list taken earlier does not follow later changes to the
    // scene.
    DrawList Seen() const { return DrawList::Of(camera); }

    Camera& camera = Object::Create("camera").Add<Camera>();
};

TEST_F(DrawListTest, ScreenPointsStartAtTheBottomLeftAndRaysLeadBack) {
    camera.GetObject().SetPosition({5, 2, 1}).SetYaw(90);
    const Vec3 point{25, 6, -3};  // Ahead, above and to the right.
    const Vec3 onScreen = camera.WorldToScreen(point);
    // Turned to face +x, the camera sees the point 20 ahead, 4 to the right and 4 up. Equal
    // offsets give equal shifts in pixels: 124.7 each way from 640, 360, the middle of a picture
    // of 1280 by 720. The z is the depth ahead.
    EXPECT_TRUE(IsNear(onScreen, {764.7f, 484.7f, 20}, 0.1f));
    EXPECT_TRUE(IsNear(camera.ScreenPointToRay(onScreen).At(Distance(point, camera.Position())), point));
    // This point lies 5 behind the camera, which the sign of the depth has to tell, as x and y
    // alone could not.
    EXPECT_LT(camera.WorldToScreen({0, 2, 1}).z, 0);
}

TEST_F(DrawListTest, ACameraThatDrawsIntoATextureIsNotTheMainOneAndHasNoFog) {
    Camera& preview = Object::Create("preview").Add<Camera>();
    preview.targetTexture = "shop";
    RenderSettings::Current().fog.enabled = true;
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_TRUE(Seen().settings.fog.enabled);
    EXPECT_FALSE(DrawList::Of(*Camera::ForTexture("shop")).settings.fog.enabled);

    // An empty scene replaces the fixture's one, so afterwards there is no main camera and the fog
    // switched on above is off again. The checks wait for a Step after the load.
    scenes::Register("next", {[] {}});
    scenes::Load("next");
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FALSE(RenderSettings::Current().fog.enabled);
}

// Only the first two balls belong in the list. Each of the others is left out for a reason of its
// own: behind the camera, off to the side, past its draw distance, invisible, on a masked layer,
// inactive or destroyed.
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
    // Lets the destruction requested above take effect before the list is taken.
    Step();
    const DrawList list = Seen();
    ASSERT_EQ(list.meshes.size(), 2u);
    // Column 3 of the matrix is the translation. The nearer ball comes first although it was
    // created second, so index 1 is the one 200 away, which should use a coarser mesh.
    EXPECT_TRUE(IsNear(list.matrices[list.meshes[0].firstMatrix][3], {22, 0, 20}));
    EXPECT_LT(list.meshes[1].mesh->TriangleCount(), list.meshes[0].mesh->TriangleCount());
}

TEST_F(DrawListTest, OnlyWhatAnOpaqueBoxWhollyCoversIsLeftOut) {
    Scenery& wall = Object::Create("wall", {0, 0, 50}).SetYaw(20).Add<Scenery>().Add({.size = {20, 20, 1}});
    // Counts two meshes when the wall and the new ball are both drawn. The ball is switched off
    // afterwards, or it would be counted in the next call.
    const auto isDrawn = [&](Vec3 position) {
        Object& ball = Ball(position).GetObject();
        const bool drawn = Seen().meshes.size() == 2;
        ball.SetActive(false);
        return drawn;
    };
    EXPECT_FALSE(isDrawn({0, 0, 100}));
    // Sight lines halve offsets between z 100 and z 50: the ball spans x 17 to 21, which is 8.5 to
    // 10.5 at the wall, while the turned wall ends near 9.4. The ball raised by 19 passes the top
    // at 10 in the same way.
    EXPECT_TRUE(isDrawn({19, 0, 100})) << "it peeps round the side";
    EXPECT_TRUE(isDrawn({0, 19, 100})) << "it peeps over the top";
    EXPECT_TRUE(isDrawn({0, 0, 51})) << "it sticks through";
    EXPECT_TRUE(isDrawn({0, 0, 40}));
    // A wall that is half transparent may not hide anything, so the ball that was left out at
    // first is now drawn.
    wall.material.tint.a = 0.5f;
    EXPECT_TRUE(isDrawn({0, 0, 100}));
}

TEST_F(DrawListTest, AFloorThatRunsPastTheCameraHidesOnlyWhatIsUnderIt) {
    // The top is at y -9, and the floor runs from z -200 to 200, so part of it lies behind the
    // camera. One ball is wholly below it; the other, with its centre at -7 and a radius of 2,
    // just touches the top.
    Object::Create("floor", {0, -10, 0}).Add<Scenery>().Add({.size = {400, 2, 400}});
    Ball({0, -20, 60});
    Ball({5, -7, 60});
    const DrawList list = Seen();
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_TRUE(IsNear(list.matrices[list.meshes[0].firstMatrix][3], {5, -7, 60}));
}

TEST_F(DrawListTest, SceneryIsMergedInChunksWhosePartsAreCulledOneByOne) {
    Scenery& scenery = Object::Create("map").Add<Scenery>();
    for (int i = 0; i < 10; ++i) {
        // Each box in front is paired with a ball far behind the camera, to show that merging them
        // into one mesh does not force both to be drawn.
        scenery.Add({.position = {i, 0, 30}, .bevel = 0}).AddModel("ball", {.position = {i, 0, -300}});
    }
    // At z 30 the picture reaches only about 31 to each side, so this box is merged but culled.
    scenery.Add({.position = {-45, 0, 30}, .bevel = 0});
    // Centred at z -300 but 900 long, the floor reaches forward to z 150 and so into view.
    scenery.Add({.position = {0, -5, -300}, .size = {900, 1, 900}, .bevel = 0});
    const DrawList list = Seen();
    ASSERT_EQ(list.meshes.size(), 2u);
    // Ten boxes, ten balls and the box at the side make 21 merged parts, of which the ten boxes in
    // front are drawn. The floor is a mesh of its own, with 6 sides of 2 triangles each.
    EXPECT_EQ(list.meshes[0].mesh->parts.size(), 21u);
    EXPECT_EQ(list.meshes[0].parts.size(), 10u);
    EXPECT_EQ(list.meshes[1].mesh->TriangleCount(), 12u) << "the floor reaches into view, and brings nothing with it";
}

TEST_F(DrawListTest, GroundIsNotDrawnUnderAFloorThatRestsOnIt) {
    // Returns the area of the ground's top that is left once the given floor has been added.
    const auto groundAreaUnder = [&](const Shape& floor) {
        Scenery& scenery = Object::Create("map", {0, -10, 0}).Add<Scenery>();
        scenery.Add({.position = {0, -1, 0}, .size = {200, 2, 200}, .bevel = 0}).Add(floor);
        const DrawList list = Seen();
        const Mesh& ground = *list.meshes.back().mesh;
        const auto& indices = ground.Indices(Surface::Wide);
        float upward = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return ground.vertices[indices[i + n]].position; };
            // Half the cross product of two edges is a triangle's area along its normal. Taking
            // only a positive y counts faces that look up; upright sides add nothing and the
            // underside is clamped to zero.
            upward += std::max(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2, 0.f);
        }
        // Keeps this scenery out of the list that the next call takes.
        scenery.SetActive(false);
        return upward;
    };
    constexpr float kWhole = 200 * 200;
    const Vec3 size{40, 1, 40};
    // The floor spans y -0.5 to 0.5 around the ground's top at 0, so about 1600 of 40000 is cut
    // away. The tolerance allows the cut to differ a little from the floor's outline. Raised,
    // turned or transparent floors must leave the area exactly whole.
    EXPECT_NEAR(groundAreaUnder({.position = {0, 0, 40}, .size = size}), kWhole - 40 * 40, 100);
    EXPECT_EQ(groundAreaUnder({.position = {0, 3, 40}, .size = size}), kWhole) << "one can look under it";
    EXPECT_EQ(groundAreaUnder({.position = {0, 0, 40}, .size = size, .rotation = {0, 30, 0}}), kWhole);
    EXPECT_EQ(groundAreaUnder({.position = {0, 0, 40}, .size = size, .color = kWhite.WithAlpha(0.5f)}), kWhole);
}

TEST_F(DrawListTest, TheSkyIsLeftOutOnlyBelowWhereTheGroundFillsAllOfThePicture) {
    const Ground ground{.area = {Vec2(-1000), Vec2(1000)}, .height = 0};
    RenderSettings::Current().ground = ground;
    // Whether the line of sight through this point of the picture, from -1 to 1 each way, meets the ground.
    const auto meetsGround = [&](const DrawList& list, Vec2 point) {
        // Undoing the view and projection turns a point of the picture back into a place in the
        // world. The division by w is needed because the projection is a perspective one.
        const Mat4 back = glm::inverse(list.view.viewProjection);
        const auto at = [&](float depth) {
            const Vec4 place = back * Vec4(point, depth, 1);
            return Vec3(place) / place.w;
        };
        const Vec3 nearest = at(-1), farthest = at(1);
        // A far end above the ground means that the line does not come down to it before the far
        // plane.
        if (farthest.y > ground.height) return false;
        // The fraction is the drop to the ground over the whole drop. From y 10 to y -30 with the
        // ground at 0, that is 10 / 40, a quarter of the way.
        const Vec3 met = glm::mix(nearest, farthest, (nearest.y - ground.height) / (nearest.y - farthest.y));
        return ground.area.Contains({met.x, met.z});
    };
    struct Case {
        const char* view;
        Vec3 eye, lookAt;
        float farPlane;
        bool filled;
    };
    for (const Case& view : {Case{"level", {0, 10, 0}, {0, 10, 50}, 1500, true},
                             Case{"short of the far edge", {0, 10, 0}, {0, 10, 50}, 400, true},
                             Case{"turned and looking down", {300, 40, -200}, {200, 0, 100}, 1500, true},
                             Case{"into a corner", {900, 25, 900}, {1200, 20, 1200}, 1500, true},
                             Case{"straight down", {0, 10, 0}, {0, 0, 1}, 1500, true},
                             Case{"from below", {0, -5, 0}, {0, -5, 50}, 1500, false},
                             Case{"from beyond the edge", {0, 10, -1100}, {0, 10, 0}, 1500, false}}) {
        SCOPED_TRACE(view.view);
        camera.GetObject().SetPosition(view.eye).LookAt(view.lookAt);
        camera.farPlane = view.farPlane;
        const DrawList list = Seen();
        // Height in the picture, from -1 at the bottom to 1 at the top, below which the ground
        // leaves no gap; empty when no such claim can be made.
        const std::optional<float> floor = list.SkyFloor();
        ASSERT_EQ(floor.has_value(), view.filled);
        if (!floor) continue;
        // Samples rows and columns below the reported height; a single point that misses the
        // ground would leave a hole where the sky was left out.
        for (float y = -1; y < *floor; y += 0.05f) {
            for (float x = -1; x <= 1; x += 0.1f) {
                ASSERT_TRUE(meetsGround(list, {x, y})) << x << ", " << y;
            }
        }
        // Guards against an answer that is needlessly low: just above the reported height, at
        // least one side of the picture must miss the ground. At 1 or more the ground fills the
        // picture, and there is no row above to test.
        if (*floor < 1) {
            EXPECT_FALSE(meetsGround(list, {-1, *floor + 0.03f}) && meetsGround(list, {1, *floor + 0.03f}));
        }
    }
    RenderSettings::Current().ground.reset();
    EXPECT_FALSE(Seen().SkyFloor());
}

TEST_F(DrawListTest, TheGroundIsOnlyItsTopAndIsDrawnWholeWhateverStandsOnOrBeforeIt) {
    Scenery& ground = Object::Create("ground").Add<Scenery>();
    ground.backdrop = true;
    ground.Add({.position = {0, -6, 0}, .size = {400, 2, 400}, .bevel = 0});
    Scenery& map = Object::Create("map").Add<Scenery>();
    map.Add({.position = {0, -3, 40}, .size = {40, 4, 40}, .bevel = 0});   // Resting on it.
    // The wall's near face is at z 9, where the picture is only about 10 high and 18 wide, so it
    // covers the view. Even so, the ground must stay in the list with full coverage.
    map.Add({.position = {0, 0, 10}, .size = {100, 100, 2}, .bevel = 0});  // Before the camera.
    const DrawList list = Seen();
    ASSERT_EQ(list.meshes.size(), 2u) << "the ground and the wall";
    const auto drawn = std::ranges::find_if(list.meshes, &MeshDraw::backdrop);
    ASSERT_NE(drawn, list.meshes.end());
    EXPECT_EQ(drawn->coverage, 1);
    // One upward face of two triangles and four corners is left of the box; its sides and
    // underside are dropped.
    EXPECT_EQ(drawn->mesh->TriangleCount(), 2u);
    EXPECT_EQ(drawn->mesh->vertices.size(), 4u);
    for (const Vertex& corner : drawn->mesh->vertices) EXPECT_GT(corner.normal[1], 0);
    // Joined with other scenery, one way or the other, it would lose its sides or its place before the sky.
    EXPECT_THROW(map.Absorb(ground), std::logic_error);
    EXPECT_THROW(ground.Absorb(map), std::logic_error);
    // A refused Absorb must leave both sceneries as they were.
    EXPECT_EQ(Seen().meshes.size(), 2u);
}

TEST_F(DrawListTest, TheGroundGatheredFirstIsAllOfItAndOnlyItAndIsLeftOutOfTheRest) {
    for (const float z : {30.f, 90.f}) {
        Scenery& ground = Object::Create("ground").Add<Scenery>();
        ground.backdrop = true;
        ground.Add({.position = {0, -6, z}, .size = {80, 2, 60}, .bevel = 0});
    }
    Scenery& floor = Object::Create("floor").Add<Scenery>();
    floor.onGround = true;
    floor.Add({.position = {0, -4, 40}, .size = {20, 4, 20}, .bevel = 0});
    Object::Create("wall").Add<Scenery>().Add({.position = {0, 0, 20}, .size = {4, 4, 4}, .bevel = 0});
    Ball({0, 0, 60});

    // Framed starts a list without meshes. The ground has to be gathered before the rest, and
    // Gather on the same list then adds the wall and the ball without repeating what is already
    // there.
    DrawList list = DrawList::Framed(camera);
    list.GatherGround(camera);
    ASSERT_EQ(list.meshes.size(), 3u) << "both pieces of the ground and the floor on it";
    EXPECT_TRUE(std::ranges::all_of(list.meshes, [](const MeshDraw& draw) { return draw.backdrop || draw.onGround; }));
    EXPECT_TRUE(std::ranges::is_sorted(list.meshes, {}, &MeshDraw::distance)) << "in the order that they are painted";
    list.Gather(camera);
    const DrawList whole = Seen();
    // Comparing with a list gathered in one go shows both that nothing is doubled and that nothing
    // is lost.
    ASSERT_EQ(list.meshes.size(), whole.meshes.size()) << "nothing twice";
    EXPECT_EQ(std::ranges::count_if(list.meshes, &MeshDraw::backdrop), 2);
}

TEST_F(DrawListTest, AShadowFallsOnTheGroundBelowAndNotIntoAPit) {
    // Only a collider, with no renderer, receives the shadow. Its top is at y -5 and it ends at x
    // 5, so the ball at x 12 has nothing below it and casts none.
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
    // The texture repeats every 2 units here. With an offset of -0.25 it starts three quarters
    // through a repeat, so the pieces run from z 10 to 10.5, 10.5 to 12.5 and 12.5 to 14, the last
    // cut short by the line's end.
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[0].span, Vec2(0.75f, 1));
    EXPECT_TRUE(IsNear(list.quads[1].centre, {0, -1, 11.5f}));
    EXPECT_TRUE(IsNear(list.quads[2].centre + list.quads[2].right, line.points[1]));
}

TEST_F(DrawListTest, ParticlesStayInTheWorldUnlessTheyAreLocal) {
    for (const bool local : {false, true}) {
        Object& object = Object::Create("effect", {0, 0, 20});
        object.Add<ParticleSystem>(ParticleSettings{.burst = 1, .speed = {6}, .local = local}).Play();
        // The particle has to be born before the object moves, or both modes would show it at the
        // new place.
        Step();
        object.SetPosition({5, 0, 20});
        RunFor(0.5f);
        ASSERT_EQ(Seen().quads.size(), 1u);
        // Rising at 6 for half a second brings it to y 3. Only the local particle has gone along
        // to x 5.
        EXPECT_TRUE(IsNear(Seen().quads[0].centre, {local ? 5 : 0, 3, 20}));
        object.SetActive(false);
    }
}

TEST_F(DrawListTest, WeatherIsSeenFromARoomOnlyBeyondItsRoof) {
    const ParticleSettings snow{.burst = 400, .box = {20, 10, 100}, .aroundCamera = true};
    Object::Create("snow").Add<ParticleSystem>(snow).Play();
    Step();
    const auto nearest = [&] {
        // If no flake is seen, 1000 comes back and fails either check.
        float z = 1000;
        for (const auto& quad : Seen().quads) z = std::min(z, quad.centre.z);
        return z;
    };
    EXPECT_LT(nearest(), 20);
    Object::Create("roof", {0, 12, 0}).Add<BoxCollider>(Vec3(80, 1, 80));
    // The roof covers z up to 40, so the nearest visible flake should lie just past that edge. No
    // time passes after the roof is added: the same flakes are judged again when the list is
    // gathered.
    EXPECT_NEAR(nearest(), 42, 2);
}

TEST_F(DrawListTest, AFigureFadesAsAFollowingCameraIsPushedIntoIt) {
    Object& ball = Ball({0, 0, 10}).GetObject();
    // The focus stays at z 10 while the ball moves closer. At z 4 its surface is 2 from the camera
    // and it is faint but still listed; at z 2.5 only half a unit is left and it is dropped.
    camera.focus = ball.Position();
    EXPECT_EQ(Seen().meshes.at(0).Opacity(), 1);
    ball.SetPosition({0, 0, 4});
    EXPECT_LT(Seen().meshes.at(0).Opacity(), 1);
    ball.SetPosition({0, 0, 2.5f});
    EXPECT_TRUE(Seen().meshes.empty());
}

TEST_F(DrawListTest, AFigureBetweenAFollowingCameraAndItsFocusIsSeenThrough) {
    camera.focus = Vec3(0, 0, 30);
    camera.followed = Object::Create("player", {0, -4, 30});
    const struct {
        Vec3 position;
        bool seenThrough;
    } cases[] = {
        {{0, 0, 15}, true},       // In the way.
        {{3.5f, 1, 20}, true},    // Near enough to the line of sight to hide a body that lies around the focus.
        {{7, 0, 15}, false},      // Beside it.
        {{0, 0, 40}, false},      // Behind what is followed.
        {{0, 0, 31}, true},       // At the focus, over the followed body.
        {{0, 0, 27}, true},       // Right before the followed body.
        {{0, -3, 27}, true},      // Before the middle of it.
        {{3.5f, 0, 29}, false},   // Right beside it.
        {{3.5f, -3, 26}, false},  // Beside it and a little before, clear of it in the picture.
        {{2, -2, 25}, true},      // A little before it, over its middle in the picture.
    };
    for (const auto& [position, seenThrough] : cases) {
        Object& ball = Ball(position).GetObject();
        // Read without letting time pass, so a new ball that is in the way has to be faint in its
        // very first list.
        const float alpha = Seen().meshes.at(0).Opacity();
        EXPECT_EQ(alpha < 1, seenThrough) << position.x << ", " << position.y << ", " << position.z;
        // Being in the way makes a ball faint but does not remove it, unlike coming too near the
        // camera.
        EXPECT_GT(alpha, 0.3f);
        ball.SetActive(false);
    }
}

TEST_F(DrawListTest, TheFollowedFigureAndWhatItHoldsStaySolidBeforeTheFocusButForWhatItCarriesApart) {
    // Toward the camera, the body and what it holds before it stand in the way of the focus over the body's head.
    Object& body = Ball({0, 0, 27}).GetObject();
    // Both children sit at z 23, in front of the body and on the line to the focus; they differ
    // only in the flag set below.
    body.AddChild("wing", {0, 0, -4}).Add<ModelRenderer>("ball");
    ModelRenderer& carried = body.AddChild("carried", {0, 0, -4}).Add<ModelRenderer>("ball");
    carried.seenThroughWhenHeld = true;
    camera.focus = Vec3(0, 0, 30);
    // The followed object is a child of the body, at z 30, so the whole figure must be recognised
    // from one of its parts.
    camera.followed = body.AddChild("camera target", {0, 0, 3});
    const auto alphas = [&] {
        // Gives opacities a second to settle after the followed object changes. A kind with no
        // draws gets no entry in the map, which is why the second expected map has only one.
        RunFor(1);
        std::map<std::string, int> seen;
        for (const MeshDraw& draw : Seen().meshes) seen[draw.Opacity() == 1 ? "whole" : "seen through"]++;
        return seen;
    };
    EXPECT_EQ(alphas(), (std::map<std::string, int>{{"whole", 2}, {"seen through", 1}}));
    camera.followed = Object::Create("someone else");
    EXPECT_EQ(alphas(), (std::map<std::string, int>{{"seen through", 3}}));
}

TEST_F(DrawListTest, ALargeFigureInTheWayIsSeenThroughAHoleAndFadesOnlyBesideTheCamera) {
    camera.focus = Vec3(0, 0, 40);
    Object& giant = Ball({0, 0, 15}).GetObject();
    giant.SetLocalScale(5);  // A radius of 10.
    const MeshDraw seen = Seen().meshes.at(0);
    // Fading something this large would blank much of the picture, so it keeps full opacity and
    // gets an opening instead.
    EXPECT_EQ(seen.Opacity(), 1);
    EXPECT_EQ(seen.opening, 1);
    giant.SetPosition({40, 0, 15});
    RunFor(1);
    EXPECT_EQ(Seen().meshes.at(0).opening, 0);
    // Beside the camera, it fades as it comes near it like any figure.
    giant.SetPosition({12, 0, 5});
    // The centre is 13 from the camera, so the surface is 3 away. No time passes before the check:
    // this fade follows the position at once, while the opening above gets a second to close. One
    // unit nearer, the giant is dropped.
    EXPECT_NEAR(Seen().meshes.at(0).Opacity(), 0.5f, 0.01f);
    giant.SetPosition({11, 0, 5});
    EXPECT_TRUE(Seen().meshes.empty());
}

TEST_F(DrawListTest, LowWallsDrawnAsOneAreSeenThroughOneByOne) {
    // One was a scenery of its own, and one was added to the row as it is.
    Scenery& row = Object::Create("row").Add<Scenery>();
    Scenery& wall = Object::Create("wall", {0, 0, 15}).Add<Scenery>();
    wall.seenThroughInSight = true;
    wall.Add({.size = {10, 8, 1}, .bevel = 0});
    row.Absorb(wall);
    row.AddSeenThrough({.position = {14, 0, 15}, .size = {10, 8, 1}, .bevel = 0});
    Ball({0, 0, 40});                                     // Behind the first wall.
    Ball({28, 0, 35});                                    // Behind the second.
    using Drawn = std::vector<std::pair<float, size_t>>;  // Opening and parts, with the balls as no parts.
    // Sorting the pairs makes the comparison independent of the order in which the list holds its
    // draws.
    const auto drawn = [&] {
        Drawn seen;
        for (const MeshDraw& draw : Seen().meshes) seen.emplace_back(draw.opening, draw.parts.size());
        std::ranges::sort(seen);
        return seen;
    };

    // Each wall in turn stands between the camera and what it follows, and hides nothing; the other hides its ball.
    camera.focus = Vec3(0, 0, 30);
    // The pairs are the one visible ball, the closed wall and the open wall. The line to the
    // second focus crosses z 15 at x 12, inside the second wall's span of 9 to 19.
    EXPECT_EQ(drawn(), (Drawn{{0, 0}, {0, 1}, {1, 1}}));
    camera.focus = Vec3(28, 0, 35);
    RunFor(1);
    EXPECT_EQ(drawn(), (Drawn{{0, 0}, {0, 1}, {1, 1}}));
    // Neither is in the way: the walls are drawn together, and each hides its ball.
    camera.focus = Vec3(0, 0, 10);
    RunFor(1);
    EXPECT_EQ(drawn(), (Drawn{{0, 2}}));
}

TEST_F(DrawListTest, ShapesSeenThroughTogetherOpenAsOneWhereTheSightCrossesOnlyOne) {
    // The side of a wagon, which the line of sight crosses, and a wheel off to one side, which it does not.
    const std::array wagon{Shape{.position = {0, 0, 15}, .size = {10, 8, 1}, .bevel = 0},
                           Shape{.position = {8, -3, 15}, .size = {2, 2, 2}, .bevel = 0}};
    // The line to this focus passes z 15 at x 0, through the side, while the wheel covers only x 7
    // to 9.
    camera.focus = Vec3(0, 1, 30);
    using Drawn = std::vector<std::pair<float, size_t>>;  // Opening and parts.
    const auto drawn = [&](bool together) {
        Object& yard = Object::Create("yard");
        auto& scenery = yard.Add<Scenery>();
        if (together) {
            scenery.AddSeenThrough(wagon);
        } else {
            for (const Shape& shape : wagon) scenery.AddSeenThrough(shape);
        }
        RunFor(1);
        Drawn seen;
        for (const MeshDraw& draw : Seen().meshes) seen.emplace_back(draw.opening, draw.parts.size());
        std::ranges::sort(seen);
        yard.Destroy();
        // Lets the destroyed yard go before the next call builds its own.
        RunFor(0.1f);
        return seen;
    };
    EXPECT_EQ(drawn(true), (Drawn{{1, 2}}));
    EXPECT_EQ(drawn(false), (Drawn{{0, 1}, {1, 1}}));
}

TEST_F(DrawListTest, AModelPlacedAsSeenThroughOpensOnItsOwnWhileInTheWay) {
    // Two boxes make each post two parts, so the three posts add up to six. The sight crosses only
    // the upright, and the cap has to open with it.
    WriteModel("post", "box 0,0,0 1,8,1 #ffffff\nbox 0,5,0 3,1,3 #ffffff");
    Scenery& street = Object::Create("street").Add<Scenery>();
    street.AddModel("post", {.position = {0, 0, 15}, .seenThrough = true});
    street.AddModel("post", {.position = {0, 0, 20}});
    street.AddModel("post", {.position = {6, 0, 25}, .seenThrough = true});
    using Drawn = std::vector<std::pair<float, size_t>>;  // Opening and parts.
    const auto drawn = [&](Vec3 focus) {
        camera.focus = focus;
        RunFor(1);
        Drawn seen;
        for (const MeshDraw& draw : Seen().meshes) seen.emplace_back(draw.opening, draw.parts.size());
        std::ranges::sort(seen);
        return seen;
    };
    // Only the first post that is seen through is in the way; the plain one stays whole in front of the focus.
    EXPECT_EQ(drawn({0, 1, 30}), (Drawn{{0, 4}, {1, 2}}));
    EXPECT_EQ(drawn({0, 1, 10}), (Drawn{{0, 6}}));
}

TEST_F(DrawListTest, ABuildingIsInTheWayOnlyWhereTheSightPassesThroughIt) {
    // A wall askew, whose bounds hold places on the camera's side of it.
    Scenery& house = Object::Create("house").Add<Scenery>();
    house.seenThroughInSight = true;
    house.inSightByParts = true;
    // Turned by 45 degrees, the wall has bounds that reach about 7.4 each way from its centre, so
    // x -6, z 14 is inside them although the wall itself passes farther back there.
    house.Add({.position = {0, 0, 20}, .size = {20, 8, 1}, .rotation = {0, 45, 0}, .bevel = 0});
    const auto seenThrough = [&](Vec3 focus) {
        camera.focus = focus;
        RunFor(1);
        return Seen().meshes.at(0).opening > 0;
    };
    EXPECT_FALSE(seenThrough({-6, 0, 14}));  // Before it, within its bounds.
    EXPECT_TRUE(seenThrough({-6, 0, 30}));   // Behind it.
    house.inSightByParts = false;
    EXPECT_TRUE(seenThrough({-6, 0, 14})) << "by its bounds, it is in the way";
}

TEST_F(DrawListTest, ALowWallIsSeenThroughWhileItHidesTheBodyUnderTheFocus) {
    // The wall's top is at y 0. The line to a focus at y 3, z 40 passes z 20 at y 1.5, clear of
    // the wall, so a test of that line alone would not open it.
    Object::Create("row").Add<Scenery>().AddSeenThrough({.position = {0, -2, 20}, .size = {6, 4, 1}, .bevel = 0});
    const struct {
        Vec3 focus;
        bool seenThrough;
    } cases[] = {
        {{0, 3, 40}, true},    // The line of sight passes over the wall, and the body under its end behind it.
        {{0, 12, 40}, false},  // High over it.
        {{10, 1, 40}, false},  // Beside it.
        {{0, 0, 10}, false},   // Before it.
    };
    for (const auto& [focus, seenThrough] : cases) {
        camera.focus = focus;
        // An opening changes over time, so each case needs a second to get away from the one
        // before.
        RunFor(1);
        EXPECT_EQ(Seen().meshes.at(0).opening > 0, seenThrough) << focus.x << ", " << focus.y;
    }
}

TEST_F(DrawListTest, WhatStandsTallRightBesideAFollowingCameraFadesByHowNearItComes) {
    const struct {
        Vec3 position, size;
        float opacity;
    } cases[] = {
        {{1, 0, 1}, {1, 8, 1}, kSeenThrough},  // A pillar at the camera's side.
        {{3.5f, 0, 3}, {1, 8, 1}, 0.8f},       // Farther off, less faint.
        {{6, 0, 12}, {1, 8, 1}, 1},            // Beside the way on.
        {{0.5f, -2, 2.5f}, {1, 1.6f, 1}, 1},   // A low wall, under the eye.
        {{0, 0, 0}, {4, 8, 70}, 1},            // What holds the focus.
    };
    for (const auto& [position, size, opacity] : cases) {
        Object& part = Object::Create("part");
        part.Add<Scenery>().Add({.position = position, .size = size, .bevel = 0});
        camera.focus = Vec3(0, 0, 30);
        EXPECT_NEAR(Seen().meshes.at(0).Opacity(), opacity, 0.051f) << position.x << ", " << position.z;
        // Without a focus the same part is whole again in the next list, with no time passing.
        camera.focus = std::nullopt;
        EXPECT_EQ(Seen().meshes.at(0).Opacity(), 1) << "a camera that follows nothing";
        part.Destroy();
        Step();
    }

    // A pillar of stacked parts fades whole, its foot under the eye too.
    WriteModel("cane", "box 0,-2.5,0 1,2,1 #ffffff\nbox 0,1,0 1,5,1 #ff0000");
    // The foot spans y -3.5 to -1.5, wholly under the eye, and would stay solid by itself like the
    // low wall above. It has to fade with the taller part that stands on it.
    Object::Create("canes").Add<Scenery>().AddModel("cane", {.position = {1, 0, 4}});
    camera.focus = Vec3(0, 0, 30);
    size_t parts = 0;
    for (const auto& mesh : Seen().meshes) {
        EXPECT_LT(mesh.Opacity(), 1);
        // Adds up parts over the draws, so the check holds whether or not the two colours share a
        // mesh.
        parts += mesh.parts.size();
    }
    EXPECT_EQ(parts, 2u) << "both in view";
}

TEST_F(DrawListTest, AFigureOrAPropRightBesideAFollowingCameraFadesButNotWhatTheFollowedFigureHolds) {
    camera.focus = Vec3(0, 0, 30);
    Object& player = Object::Create("player", {0, -1, 30});
    camera.followed = player;
    const struct {
        Vec3 position;
        float alpha;
    } cases[] = {
        {{5, 0, 5}, 0.9f},  // Beside the camera, a little over 4 away.
        {{9, 0, 9}, 1},     // Farther off.
        {{5, -4, 5}, 1},    // Under the eye.
    };
    for (const auto& [position, expected] : cases) {
        Object& ball = Ball(position).GetObject();
        RunFor(1);
        EXPECT_NEAR(Seen().meshes.at(0).Opacity(), expected, 0.01f) << position.x << ", " << position.y;
        ball.Destroy();
        Step();
    }
    // One ball sits at the focus and one at the coordinates of the first case, where a loose ball
    // fades to 0.9. Belonging to the followed player must keep both solid.
    Ball({0, 0, 30}).GetObject().SetParent(&player);
    player.AddChild("held").Add<ModelRenderer>("ball").GetObject().SetPosition({5, 0, 5});
    RunFor(1);
    for (const MeshDraw& draw : Seen().meshes) EXPECT_EQ(draw.Opacity(), 1) << "what the player holds";
}

TEST_F(DrawListTest, AParticleBetweenAFollowingCameraAndItsFocusIsSeenThrough) {
    camera.focus = Vec3(0, 0, 30);
    const struct {
        Vec3 position;
        float alpha;
    } cases[] = {
        {{0, 0, 15}, kSeenThrough},  // On the line of sight.
        {{1.5f, 0, 15}, 0.83f},      // Brushing it.
        {{7, 0, 15}, 1},             // Beside it.
        {{0, 0, 40}, 1},             // Behind what is followed.
        {{0, 1, 30}, 1},             // Around the focus, as what the followed figure gives off.
    };
    for (const auto& [position, alpha] : cases) {
        Object& object = Object::Create("effect", position);
        // A lifetime of 2 keeps the particle alive through the 0.3 seconds that pass before it is
        // read.
        object.Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = {2}}).Play();
        RunFor(0.3f);
        ASSERT_EQ(Seen().quads.size(), 1u);
        EXPECT_NEAR(Seen().quads[0].color.a, alpha, 0.01f) << position.x << ", " << position.z;
        object.SetActive(false);
    }
}

TEST_F(DrawListTest, StoppedParticlesLiveOutAndLeaveTheGamesRollsAlone) {
    // A copy of the game's generator. If the particles drew from the shared one, its next value
    // would no longer match the copy's at the end.
    Random untouched = Rng();
    auto& system = Object::Create("effect", {0, 0, 20}).Add<ParticleSystem>(ParticleSettings{.rate = 30, .cone = 90});
    system.Play();
    RunFor(3);
    system.Stop();
    RunFor(0.5f);
    // Half a second after the stop, only particles born in the last half second of play are left:
    // 30 * 0.5 = 15. At 1.1 seconds these are gone too, and only then does the system count as no
    // longer playing.
    EXPECT_NEAR(Seen().quads.size(), 15, 1);
    RunFor(0.6f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Rng().Value(), untouched.Value());
}

}  // namespace
}  // namespace engine
