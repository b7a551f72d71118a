/*
 * Poses a small figure from a model and a controller written by the fixture, and checks states,
 * events, layers and bone positions as time is stepped. The listener sits on the figure's parent,
 * so events have to climb to reach it. Tests set parameters or call Play and CrossFade, advance
 * the clock, then read the state or a bone.
 */
#include "engine/graphics/Animator.h"

#include "engine/graphics/AnimationController.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelRenderer.h"
#include "support/AssetTest.h"

namespace engine {
namespace {

using test::IsNear;

struct AnimationListener : Component {
    void OnAnimationEvent(const AnimationEvent& event) override { heard.emplace_back(event.name, event.weight); }

    std::vector<std::pair<std::string, float>> heard;
};

class AnimatorTest : public test::AssetTest {
protected:
    AnimatorTest() {
        // Positions are from the model's origin, not from the parent bone: hand.R rests at 1,0,0,
        // one below arm.R at 1,1,0. The mirror option makes a .R bone and a .L bone with x
        // negated.
        WriteModel("figure", R"(
            bone body root 0,1,0
            bone arm body 1,1,0 mirror
            bone hand arm 1,0,0 mirror
            box 0,1,0 1,2,1 #ffffff)");
        // The run also turns a tail that the figure lacks, and alternate puts the left arm half a
        // cycle behind the right. The layers start in Move and Free, and Free has no clip.
        WriteController("figure", R"(
            clip stand 1 loop
            clip run 0.5 loop
            move body 0=0,0,4
            move arm 0=0,0,0 0.5=0,2,0 alternate
            turn tail 0=1,2,3
            event 0 Step
            clip leap 0.5
            move body 0=0,0,0 1=0,10,0
            event 0.5 Peak
            clip point 1
            turn arm.R 0=-90,0,0

            float Speed
            bool Grounded true
            trigger Jump
            state Move blend=Speed 0=stand 10=run
            state Leap leap
            go any Leap Jump Speed<20 fade=0
            go Leap Move Grounded exit=1 fade=0
            layer
            state Free
            state Point point)");
        Object& figure = parent.AddChild("figure");
        renderer = figure.Add<ModelRenderer>("figure");
        animator = figure.Add<Animator>("figure");
    }

    Vec3 At(std::string_view bone) { return renderer->Bone(bone).Position(); }

    Object& parent = Object::Create("parent");
    AnimationListener& listener = parent.Add<AnimationListener>();
    Ref<ModelRenderer> renderer;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndAnExitForItsTimeAndConditions) {
    animator->SetFloat("Speed", 30);
    // Speed 30 fails the Speed<20 condition, so the trigger stays set until Speed drops; taking
    // the transition then clears it to 0.
    animator->SetTrigger("Jump");
    Step(5);
    EXPECT_EQ(animator->CurrentState(), "Move");
    animator->SetFloat("Speed", 0);
    RunFor(0.4f);
    EXPECT_EQ(animator->CurrentState(), "Leap");
    EXPECT_EQ(animator->GetFloat("Jump"), 0);

    // Leap ends after 0.5 s, but leaving it also needs Grounded, so the body stays at its rest
    // height of 1 plus 10.
    animator->SetBool("Grounded", false);
    RunFor(1);
    EXPECT_TRUE(IsNear(At("body"), {0, 11, 0})) << "it holds its last pose";
    animator->SetBool("Grounded", true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Move");
}

TEST_F(AnimatorTest, AParameterOrStateNamedByItsHashIsTheOneOfThatName) {
    animator->SetFloat(Animator::StringToHash("Speed"), 7);
    animator->SetTrigger(Animator::StringToHash("Jump"));
    animator->SetBool(Animator::StringToHash("grounded"), false);  // No such parameter, so nothing changes.
    EXPECT_EQ(animator->GetFloat("Speed"), 7);
    EXPECT_EQ(animator->GetFloat("Jump"), 1);
    EXPECT_EQ(animator->GetFloat("Grounded"), 1);

    animator->CrossFade(Animator::StringToHash("Leap"), 0);
    EXPECT_EQ(animator->CurrentState(), "Leap");
    EXPECT_EQ(animator->CurrentStateHash(), Animator::StringToHash("Leap"));
    EXPECT_EQ(animator->CurrentStateHash(1), Animator::StringToHash("Free"));
    EXPECT_EQ(animator->CurrentStateHash(2), 0);
    // In lower case this names a clip, not a state. Setting an unknown parameter is ignored, but
    // fading to an unknown state throws.
    EXPECT_FALSE(animator->HasState(Animator::StringToHash("leap")));
    EXPECT_THROW(animator->CrossFade(Animator::StringToHash("leap"), 0), std::exception);
}

TEST_F(AnimatorTest, EventsReachAncestorsOnceForEachPassWithTheClipsWeight) {
    animator->SetFloat("Speed", 7.5f);  // The mixed length is 0.625 s.
    RunFor(1.3f);
    // Passes begin at 0, 0.625 and 1.25 s, so 1.3 s holds three Steps; the run has weight 7.5 / 10
    // = 0.75.
    EXPECT_EQ(listener.heard, (std::vector<std::pair<std::string, float>>(3, {"Step", 0.75f})));

    listener.heard.clear();
    // Without Grounded, Leap cannot return to Move, whose run would add more Steps.
    animator->SetBool("Grounded", false);
    animator->Play("Leap");
    RunFor(2);
    EXPECT_EQ(listener.heard, (std::vector<std::pair<std::string, float>>{{"Peak", 1}}));
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeDoesNotJump) {
    renderer->Bone("body");
    animator->SetBool("Grounded", false);
    // Leap begins at its end, with y at 11, and fades to a standing 1, so half the fade gives 6.
    // The next fade has to set out from that mixed pose.
    animator->Play("Leap", 1);
    animator->CrossFade("Move", 1);
    EXPECT_EQ(animator->CurrentState(), "Move");
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(At("body"), {0, 6, 0}));
    animator->CrossFade("Leap", 1);
    Step();
    EXPECT_TRUE(IsNear(At("body"), {0, 6, 0}, 0.3f));
    RunFor(1);
    EXPECT_TRUE(IsNear(At("body"), {0, 11, 0}));
}

TEST_F(AnimatorTest, AnUpperLayerReplacesOnlyItsOwnTracks) {
    renderer->Bone("hand.R");
    renderer->Bone("hand.L");
    animator->SetFloat("Speed", 10);
    animator->Play("Point");
    RunFor(0.25f);
    EXPECT_EQ(animator->CurrentState(0), "Move");
    // After 0.25 s the run is at its middle, with the body 4 forward and the right arm 2 up. Point
    // swings the hand from one below the arm to one in front of it: 1, 1 + 2, 4 + 1.
    EXPECT_TRUE(IsNear(At("hand.R"), {1, 3, 5})) << "lifted by the run, and pointing forward";
    EXPECT_TRUE(IsNear(At("hand.L"), {-1, 0, 4})) << "half a stride behind";
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorPlaysWhileTheGameIsPaused) {
    Time::SetScale(0);
    animator->Play("Leap");
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "Leap");
    animator->clock = Clock::Real;
    // Leap finishes after 0.5 s of real time, and Grounded starts as true, so the exit to Move is
    // open.
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "Move");
}

TEST_F(AnimatorTest, WhileItIsDisabledTheModelFollowsItsBoneObjects) {
    Object& arm = renderer->Bone("arm.R");
    parent.SetPosition({0, 0, 20}).SetYaw(90);
    animator->SetEnabled(false);
    arm.SetPosition({3, 4, 25});
    Step(2);
    DrawList list(Viewpoint{});
    renderer->Draw(list);
    ASSERT_EQ(list.meshes.size(), 1u);
    // The matrix takes rest positions to world positions, and 1,1,0 is where arm.R rests.
    EXPECT_TRUE(IsNear(list.matrices[renderer->GetModel()->FindBone("arm.R")] * Vec4(1, 1, 0, 1), {3, 4, 25}));

    animator->SetEnabled(true);
    Step();
    // Enabled again, the animator overwrites the moved arm: a yaw of 90 turns 1,1,0 into 0,1,-1,
    // and the parent adds 20 to z.
    EXPECT_TRUE(IsNear(arm.Position(), {0, 1, 19}));
}

TEST_F(AnimatorTest, DeactivatingItsObjectResetsIt) {
    animator->SetFloat("Speed", 5);
    animator->Play("Leap");
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Move");
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, ErrorsNameTheFileAndTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"turn arm 0.5=0,0,0 0.2=0,0,0", "keys must ascend at '0.2'"},
        {"event 2 Late", "expected a time from 0 to 1, not '2'"},
        {"clip run 1", "a second definition of 'run'"},
        {"state Swim swim", "unknown clip 'swim'"},
        {"go Free Point Wet", "unknown parameter 'Wet'"},
        {"go Free Move", "another layer has the state 'Move'"},
    };
    for (const auto& [line, message] : cases) {
        WriteController("bad", "include figure\n" + line);
        EXPECT_EQ(ErrorOf([] { AnimationController::Load("bad"); }), "animations/bad.anim:2: " + message);
    }
    EXPECT_EQ(ErrorOf([&] { animator->Play("Swim"); }), "the animator has no state 'Swim'");
}

}  // namespace
}  // namespace engine
