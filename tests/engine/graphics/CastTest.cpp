#include <filesystem>

#include "engine/core/App.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Model.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using Cast = EngineTest;

TEST_F(Cast, EveryFigureHasTheSkeletonsBones) {
    const Model& skeleton = Model::Load("characters/skeleton");
    for (const std::string folder : {"skins/", "characters/"}) {
        for (const auto& file : std::filesystem::directory_iterator(App().AssetPath("models/" + folder))) {
            const std::string key = folder + file.path().stem().string();
            for (const ModelBone& bone : skeleton.bones) {
                EXPECT_GE(Model::Load(key).FindBone(bone.name), 0) << key << " lacks " << bone.name;
            }
        }
    }
}

TEST_F(Cast, ControllersHaveTheStatesThatAreAskedForByName) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {{"player", {"IdleWalkBlend"}},
                                                                      {"npc", {"Idle", "Walk", "Attack"}},
                                                                      {"boss", {"Sleep", "Walk", "Attack"}},
                                                                      {"quest", {"Idle"}}};
    for (const auto& [controller, states] : cases) {
        for (const char* state : states)
            EXPECT_TRUE(Animator(controller).HasState(state)) << controller << "/" << state;
    }
}

TEST_F(Cast, ThePlayerFindsItsWayBackToStandingFromEveryMove) {
    struct Step {
        std::vector<std::pair<const char*, bool>> parameters;
        const char* body;
        const char* arms = "Free";
    };
    const Step steps[] = {
        {{{"Jump", true}, {"Grounded", false}}, "InAir"},
        {{{"Jump", false}, {"Grounded", true}}, "IdleWalkBlend"},
        {{{"IsClimb", true}, {"IsClimbing", true}}, "Climb"},
        {{{"IsClimb", false}}, "IdleWalkBlend"},
        {{{"Flying", true}}, "Fly"},
        {{{"Flying", true}}, "Fly"},
        {{{"FlyDown", true}}, "IdleWalkBlend"},
        {{{"Carry", true}, {"AttackTrigger", true}}, "IdleWalkBlend", "Carrying"},
        {{{"Carry", false}}, "IdleWalkBlend"},
    };
    auto& animator = Object::Create("player").Add<Animator>("player");
    for (const Step& step : steps) {
        for (const auto& [name, value] : step.parameters) animator.SetBool(name, value);
        RunFor(1.5f);
        EXPECT_EQ(animator.CurrentState(0), step.body) << "step " << &step - steps;
        EXPECT_EQ(animator.CurrentState(1), step.arms) << "step " << &step - steps;
    }
}

}  // namespace
}  // namespace test
