/*
 * Writes small model sources to files, loads them through Model::Load and compares the resulting
 * meshes, bones, colours or error texts with values worked out by hand. Shapes are judged by
 * triangle count and signed volume, copies by the centre and bone of their parts. A nested model
 * has to be written before the load that refers to it.
 */
#include "engine/graphics/Model.h"

#include "support/AssetTest.h"

namespace engine {
namespace {

using test::IsNear;
using ModelTest = test::AssetTest;

/// Positive when the triangles close around a solid and all face outward.
float VolumeOf(const Mesh& mesh) {
    const auto& indices = mesh.Indices(Surface::Plain);
    float volume = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[indices[i + n]].position; };
        // Signed volume of the tetrahedron from the origin to the triangle. In a closed mesh the
        // parts outside the solid cancel, so its position does not matter; a triangle wound inward
        // counts negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardAlsoWhenMirrored) {
    // Figures for one copy, before mirroring. The bevelled box has 12 triangles on its faces, 24
    // on its edges and 8 on its corners, 44 in all; the tapered one holds 2 / 3 * (4 + 1 + 2) =
    // 4.667.
    const struct {
        std::string form, options;
        size_t triangles;
        float volume;
    } cases[] = {
        {"box", "bevel=0", 12, 8},
        {"box", "bevel=0.1", 44, 7.885f},
        {"box", "bevel=0 taper=0.5", 12, 4.667f},
        {"wedge", "", 8, 4},
        {"cylinder", "", 28, 5.657f},
        {"cone", "", 14, 1.886f},
        {"ball", "sides=4 flat", 8, 1.333f},
    };
    int number = 0;
    for (const auto& [form, options, triangles, volume] : cases) {
        SCOPED_TRACE(form + " " + options);
        const std::string key = std::to_string(++number);
        WriteModel(key, form + " 3,1,2 2,2,2 #ffffff rot=20,30,40 mirror " + options);
        const Mesh& mesh = *Model::Load(key).meshes.Get(Detail::Full);
        EXPECT_EQ(mesh.TriangleCount(), 2 * triangles);
        // A mirrored copy that kept its winding would count negative and bring the sum to 0
        // instead of twice the volume.
        EXPECT_NEAR(VolumeOf(mesh), 2 * volume, 0.01f);
    }
}

TEST_F(ModelTest, CopiesLandInTheirPlacesAndOnTheirBones) {
    WriteModel("dot", "ball 0,0,1 1,1,1 #ffffff");
    WriteModel("m", R"(
        bone arm root 1,2,0 swing=10,20,30 mirror
        bone hand arm 2,2,0 mirror  // Each under its own arm.
        on hand
        use dot 3,0,0 scale=2 rot=0,90,0 mirror
        on root
        box 0,0,6 1,1,1 #ffffff repeat=2 step=0,1,0 around=2 centre=0,0,5)");
    const Model& model = Model::Load("m");
    const ModelBone& left = model.bones[model.FindBone("hand.L")];
    EXPECT_EQ(left.parent, model.FindBone("arm.L"));
    EXPECT_TRUE(IsNear(left.pivot, {-2, 2, 0}));
    // Mirroring across x = 0 keeps the turn about x and reverses the other two.
    EXPECT_TRUE(IsNear(model.bones[left.parent].motion.swing, {10, -20, -30}));

    // Order matters, as parts are compared by index. The dot's centre 0,0,1 turns to 1,0,0,
    // doubles to 2,0,0 and moves by 3 to x = 5. Half a turn about z = 5 takes z = 6 to 4.
    const std::pair<Vec3, std::string> expected[] = {{{5, 0, 0}, "hand.R"}, {{-5, 0, 0}, "hand.L"},
                                                     {{0, 0, 6}, "root"},   {{0, 1, 6}, "root"},
                                                     {{0, 0, 4}, "root"},   {{0, 1, 4}, "root"}};
    ASSERT_EQ(model.meshes.Parts().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Part& part = model.meshes.Parts()[i];
        EXPECT_TRUE(IsNear(BoundsOf(part).Centre(), expected[i].first)) << i;
        EXPECT_EQ(model.bones[part.bone].name, expected[i].second) << i;
    }
}

TEST_F(ModelTest, TheOutermostReplacementOfAColourWins) {
    WriteModel("inner", "color a #000001\ncolor b #000002\nbox 0,0,0 1,1,1 a\nbox 0,0,0 1,1,1 b");
    WriteModel("middle", "base inner a=#000003 b=#000004");
    WriteModel("outer", "color mine #000005\nbase middle a=mine\nbox 0,0,0 1,1,1 b");
    std::vector<int> blues;
    for (const Part& part : Model::Load("outer").meshes.Parts()) blues.push_back(ToBytes(part.shape.color)[2]);
    // Inner's a goes through middle's a to mine, 5. Inner's b stays at middle's 4, which is also
    // what outer's own box gets for b.
    EXPECT_EQ(blues, (std::vector{5, 4, 4}));
}

TEST_F(ModelTest, ErrorsNameTheFileAndTheLine) {
    WriteModel("part", "box 0,0,0 1,1,1 nothing");
    const std::pair<std::string, std::string> cases[] = {
        {"blob 0,0,0", "unknown command 'blob'"},
        {"box 0,0 1,1,1 #ffffff", "expected X,Y,Z, not '0,0'"},
        {"box 0,0,0 1,1x,1 #ffffff", "expected a number, not '1x'"},
        {"box 0,0,0 1,1,1", "expected a colour"},
        {"box 0,0,0 1,1,1 #ffffff shiny", "unexpected word 'shiny'"},
        {"box 0,0,0 1,1,1 #ffffff size=2", "unexpected option 'size'"},
        {"ball 0,0,0 1,1,1 #ffffff sides=2", "count out of range in 'sides'"},
        {"on tail", "unknown bone 'tail'"},
        {"bone root root 0,0,0", "there already is a bone 'root'"},
        {"use gone 0,0,0", "cannot read 'models/gone.model'"},
        {"use part 0,0,0", "models/part.model:1: unknown colour 'nothing'"},
    };
    for (const auto& [line, message] : cases) {
        // The comment and the blank line still count, which puts the tested line at 3.
        WriteModel("bad", "// A comment.\n\n" + line);
        EXPECT_EQ(ErrorOf([] { Model::Load("bad"); }), "models/bad.model:3: " + message);
    }
    WriteModel("bad", "base bad");
    EXPECT_TRUE(ErrorOf([] { Model::Load("bad"); }).ends_with("files include each other at 'models/bad.model'"));
}

}  // namespace
}  // namespace engine
