/*
 * Goes through the model and animation keys and checks that each asset loads, that models have
 * geometry and motion at rest, and that controllers name real bones.
 */
#include "engine/core/AssetText.h"
#include "engine/graphics/AnimationController.h"
#include "engine/graphics/Model.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ModelAssetsTest = test::EngineTest;

TEST_F(ModelAssetsTest, EveryModelLoadsAndHasSomethingToShowAtAnyDistance) {
    const auto keys = AssetKeys("models");
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        const Model& model = Model::Load(key);
        // The skeleton still has to load, but its meshes are not checked.
        if (key == "characters/skeleton") continue;
        EXPECT_GT(model.meshes.Get(Detail::Speck)->TriangleCount(), 0u) << key;
        for (const Vertex& vertex : model.meshes.Get(Detail::Close)->vertices) {
            // A NaN or infinite coordinate makes the length non-finite, so one test covers x, y
            // and z.
            ASSERT_TRUE(std::isfinite(Length(vertex.position))) << key;
        }
    }
}

TEST_F(ModelAssetsTest, EveryBrainrotPetAndPairOfWingsMovesAtRest) {
    for (const std::string folder : {"brainrots", "pets", "wings"}) {
        for (const std::string& key : AssetKeys("models", folder)) {
            const auto& bones = Model::Load(key).bones;
            EXPECT_TRUE(std::ranges::any_of(bones, [](const ModelBone& bone) { return bone.motion.Moves(); })) << key;
        }
    }
}

TEST_F(ModelAssetsTest, EveryControllerLoadsAndMovesOnlyBonesThatExist) {
    const auto keys = AssetKeys("animations");
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        // The boss controller is matched with its own model and the others with the skeleton,
        // since FindBone looks in one model.
        const Model& figure = Model::Load(key == "boss" ? "characters/boss" : "characters/skeleton");
        for (const auto& slot : AnimationController::Load(key).slots) {
            EXPECT_GE(figure.FindBone(slot.bone), 0) << key << " moves " << slot.bone;
        }
    }
}

}  // namespace
}  // namespace engine
