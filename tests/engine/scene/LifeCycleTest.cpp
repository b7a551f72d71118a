/*
 * Checks in which order components hear their hooks, and how objects live through prefabs, a pool
 * and scene loads. Witness components write their hooks into one list held by the fixture, and a
 * test advances frames with Step and compares that list, so a missing hook shows up as well as a
 * misplaced one. Destruction and scene changes take effect inside a frame, which is why a Step
 * stands between such a request and its check.
 */
#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

/// Notes each of its hooks as "<object> <hook>".
struct Witness : Component {
    explicit Witness(Notes& into) : notes(into) {}

    void Note(const char* hook) { notes.push_back(GetObject().name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnDespawn() override { Note("despawn"); }

    Notes& notes;
    std::function<void()> onUpdate;
};

struct LifeCycleTest : test::EngineTest {
    // Ends the run while notes still exists. Members of this class are gone before the base
    // destructor runs, and a Witness that ends with the run still writes to them.
    ~LifeCycleTest() override { run.reset(); }

    Witness& Make(std::string name) { return Object::Create(std::move(name)).Add<Witness>(notes); }
    Notes Take() { return std::exchange(notes, {}); }

    Notes notes;
};

TEST_F(LifeCycleTest, ATemplateIsWiredWholeBeforeItComesToLife) {
    RegisterPrefab("Things/a", [&](Object& root) {
        root.Add<Witness>(notes);
        root.AddChild("b").Add<Witness>(notes);
        root.AddChild("hidden").Add<Witness>(notes).SetActive(false);
        EXPECT_THAT(notes, IsEmpty());
    });
    Object& a = Instantiate(Prefab("Things/a"));
    Step();
    // Each hook passes through the whole tree before the next one begins. The hidden child is
    // inactive and hears nothing.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a update",
                                    "b update"));

    const Ref<Object> b = a.Find("b");
    // Destroy takes effect later in the frame: b stays valid for now, and both objects get one
    // more update before they end, parent first.
    a.Destroy();
    EXPECT_TRUE(b);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a disable", "a destroy", "b disable", "b destroy"));
    EXPECT_FALSE(b);
}

TEST_F(LifeCycleTest, AFailingUpdateIsAFaultAndTheFrameGoesOn) {
    Make("a").onUpdate = [] { Ref<Object>()->Destroy(); };
    Make("b");
    Step();
    EXPECT_EQ(notes.back(), "b update");
    ExpectFaults(1);
}

TEST_F(LifeCycleTest, APooledObjectIsCreatedOnceAndEnabledInEveryLife) {
    const Prefab coin("coin");
    RegisterPrefab("coin", [&](Object& root) { root.Add<Witness>(notes); });
    Object& holder = Object::Create("holder", {1, 2, 3});
    Object& first = pool::Spawn(coin, {.parent = &holder, .position = Vec3(9)});
    Step();
    Take();

    pool::Despawn(first);
    // The second call finds the object already put away and adds no hooks, so the notes below hold
    // a single despawn.
    pool::Despawn(first);
    EXPECT_THAT(holder.Children(), IsEmpty());
    EXPECT_EQ(&pool::Spawn(coin, {.parent = &holder}), &first);
    // This spawn names no position, so the object sits on its holder and keeps nothing of the 9,
    // 9, 9 of its former life.
    EXPECT_EQ(first.Position(), holder.Position());
    Step();
    EXPECT_THAT(Take(), ElementsAre("coin disable", "coin despawn", "coin enable", "coin update"));
    EXPECT_NE(&pool::Spawn(coin), &first);

    const Ref<Object> stranger = Instantiate(coin);
    pool::Despawn(*stranger);
    Step();
    EXPECT_FALSE(stranger);
}

TEST_F(LifeCycleTest, AHeldLoadWaitsAtNineTenthsAndKeptObjectsSurviveIt) {
    int prepared = 0;
    const auto prepare = [&] { ++prepared; };
    scenes::Register("next", {.build = [&] { Make("new"); }, .preparations = {prepare, prepare}});
    const Ref<Witness> old = Make("old");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    EXPECT_FALSE(scenes::LoadAsync("nowhere"));

    const auto load = scenes::LoadAsync("next");
    load->allowActivation = false;
    Step();
    // One preparation runs in a frame, and one of two is done: 0.9 x 1/2 = 0.45.
    EXPECT_FLOAT_EQ(load->progress, 0.45f);
    Step(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(prepared, 2);
    Take();

    load->allowActivation = true;
    Step();
    EXPECT_THAT(notes,
                ElementsAre("old disable", "old destroy", "new create", "new enable", "new start", "new update"));
    EXPECT_TRUE(load->done && kept && !old);
    EXPECT_EQ(scenes::ActiveName(), "next");
}

TEST_F(LifeCycleTest, TheOldSceneStopsTheMomentAnotherIsAskedFor) {
    scenes::Register("next", {.build = [] {}});
    Make("gate").onUpdate = [] { scenes::Load("next"); };
    Make("other");
    Step(2);
    // The gate asks for the load in its first update, so the other object must miss its turn even
    // in that same frame.
    EXPECT_THAT(notes, testing::Not(testing::Contains("other update")));
    EXPECT_THAT(scenes::Roots(), IsEmpty());
}

TEST_F(LifeCycleTest, AChildHandedToAnAncestorThatIsEndingTooStillHearsOfItsEnd) {
    struct HandsChildUp : Component {
        // Moves the wings from the skin up to the body while the body is itself ending, so they
        // are no longer under the skin when its children are ended.
        void OnDestroy() override { GetObject().Child(0).SetParent(GetObject().Parent()); }
    };
    Object& body = Object::Create("body");
    body.AddChild("skin").Add<HandsChildUp>().GetObject().AddChild("wings").Add<Witness>(notes);
    body.Destroy();
    Step();
    EXPECT_THAT(Take(), testing::IsSupersetOf({"wings disable", "wings destroy"}));
}

TEST_F(LifeCycleTest, PosesFollowParentsAndSurviveReparenting) {
    Object& parent = Object::Create("parent", {10, 0, 0}).SetYaw(90).SetLocalScale(2);
    Object& child = parent.AddChild("child", {0, 0, 1});
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and added
    // to (10, 0, 0).
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4f);

    parent.SetPosition({0, 5, 0});
    EXPECT_LT(Distance(child.Position(), {2, 5, 0}), 1e-4f);

    // Leaving the parent keeps the world pose, so the parent's yaw and scale become the child's
    // own.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 5, 0}), 1e-4f);
    EXPECT_NEAR(child.Yaw(), 90, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace engine
