/*
 * Holds the character models and animation controllers to the names that code relies on, by
 * loading the assets themselves. One test looks up the skeleton's bones in each figure, the next
 * looks up states, parameters and clip events by name, and the last drives one animator through a
 * chain of moves and reads the state it settles in. The first two only look things up, while the
 * last needs simulated time to pass between its steps.
 */
#include <filesystem>

#include "engine/core/App.h"
#include "engine/graphics/AnimationController.h"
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
    // The elements have to be std::string, since "models/" + folder would not compile for two
    // plain literals.
    for (const std::string folder : {"skins/", "characters/"}) {
        for (const auto& file : std::filesystem::directory_iterator(App().AssetPath("models/" + folder))) {
            const std::string key = folder + file.path().stem().string();
            for (const ModelBone& bone : skeleton.bones) {
                EXPECT_GE(Model::Load(key).FindBone(bone.name), 0) << key << " lacks " << bone.name;
            }
        }
    }
}

TEST_F(Cast, ControllersHaveTheStatesParametersAndEventsThatTheCodeNames) {
    struct Expected {
        const char* controller;
        std::vector<const char*> states;
        std::vector<const char*> values;  ///< Floats and bools.
        std::vector<const char*> triggers;
        std::vector<const char*> events;
    };
    const Expected cases[] = {
        {"player",
         {"IdleWalkBlend", "JumpStart", "InAir", "JumpLand", "ClimbIdle", "Climb", "Fly", "Free", "Carrying", "Slap"},
         {"Speed", "MotionSpeed", "Grounded", "Jump", "FreeFall", "IsClimb", "IsClimbing", "Carry"},
         {"AttackTrigger", "Flying", "FlyDown"},
         {"OnFootstep", "OnLand"}},
        {"npc", {"Idle", "Walk", "Attack", "Free", "Carrying"}, {"Carry"}, {}, {}},
        {"boss", {"Sleep", "Walk", "Attack"}, {}, {}, {}},
        {"quest", {"Idle", "Wave"}, {}, {}, {}}};
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.controller);
        const AnimationController& controller = AnimationController::Load(expected.controller);
        for (const char* state : expected.states) EXPECT_TRUE(Animator(expected.controller).HasState(state)) << state;
        const auto parameter = [&](const char* name) {
            const auto found = std::ranges::find(controller.parameters, name, &AnimationController::Parameter::name);
            return found == controller.parameters.end() ? nullptr : &*found;
        };
        for (const char* name : expected.values) {
            // The null test comes first, so an unknown name fails the expectation instead of being
            // dereferenced.
            EXPECT_TRUE(parameter(name) && !parameter(name)->trigger) << name;
        }
        for (const char* name : expected.triggers) EXPECT_TRUE(parameter(name) && parameter(name)->trigger) << name;
        for (const char* event : expected.events) {
            // One clip with the event is enough; which state plays that clip is not checked.
            EXPECT_TRUE(std::ranges::any_of(controller.clips, [&](const AnimationClip& clip) {
                return std::ranges::find(clip.events, event, &AnimationClip::Event::name) != clip.events.end();
            })) << event;
        }
    }
}

TEST_F(Cast, ThePlayerFindsItsWayBackToStandingFromEveryMove) {
    struct Step {
        std::vector<std::pair<const char*, bool>> parameters;
        const char* body;
        const char* arms = "Free";
    };
    // The steps share one animator, so their order matters: a parameter keeps what an earlier step
    // set, such as Grounded, which no step changes after the second. Flying is set twice in a row
    // to check that a repeat leaves the figure in Fly.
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
        // A second and a half lets the transitions run out, so only the state in which each layer
        // settles is compared, not those passed on the way.
        RunFor(1.5f);
        EXPECT_EQ(animator.CurrentState(0), step.body) << "step " << &step - steps;
        EXPECT_EQ(animator.CurrentState(1), step.arms) << "step " << &step - steps;
    }
}

}  // namespace
}  // namespace test
