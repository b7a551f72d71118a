/*
 * Checks the shared game parts one at a time on a bare engine run, from service lookup and
 * singletons to formatting, views, animation and asset loading. A test builds its own objects or
 * scenes, moves the run on with Step or RunFor and reads the outcome from the objects. Asset tests
 * go through one loader, whose tasks are launched and then stepped. Failures that belong to a test
 * are announced with ExpectFaults.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/core/AssetLoader.h"
#include "game/core/ChangeAnimation.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/core/LookatCamera.h"
#include "game/core/SimpleViewController.h"
#include "game/core/Utilities.h"
#include "game/screens/loading/LoadingTextEffects.h"
#include "support/AssetTest.h"

namespace test {
namespace {

using namespace game;

using CoreTest = EngineTest;

TEST_F(CoreTest, ServiceIsResolvedOnlyOnceRegisteredAndTheLastOneWins) {
    EXPECT_THAT([] { ServiceLocator::Resolve<AssetLoader>(); },
                ::testing::ThrowsMessage<std::invalid_argument>("Type 'AssetLoader' has not been registered."));
    ServiceLocator::Register(std::make_shared<int>(1));
    ServiceLocator::Register(std::make_shared<int>(2));
    EXPECT_EQ(ServiceLocator::Resolve<int>(), 2);
}

TEST_F(CoreTest, FirstSingletonOfASceneWinsAndAPersistentOneOutlivesIt) {
    scenes::Register("Twins", {.build = [] {
                         for (const char* name : {"first", "second"}) Object::Create(name).Add<GameModeManager>();
                         Object::Create("late").Add<GameSingleton>();
                     }});
    // Made before the first load, so that the scene's "late" one is the duplicate. It also
    // precedes the next line because AssetLoader does not resolve in a run where nothing has
    // registered it, as the test above shows.
    const Ref<GameSingleton> persistent = GameSingleton::Instance();
    const Ref<AssetLoader> service = ServiceLocator::Resolve<AssetLoader>();
    // The second visit shows that "first" wins again instead of losing to its namesake from the
    // visit before. A visit builds three objects beside the persistent one, yet two roots are left
    // after the Step, so surplus singletons are gone by then.
    for (int visit = 0; visit < 2; ++visit) {
        scenes::Load("Twins");
        Step();
        EXPECT_EQ(GameModeManager::Instance()->GetObject().name, "first");
        EXPECT_EQ(scenes::Roots().size(), 2u);
    }
    EXPECT_EQ(persistent->GetObject().name, "GameSingleton");
    EXPECT_TRUE(service);
}

TEST_F(CoreTest, OnlyAnExactNameSelectsAMode) {
    auto& modes = Object::Create("modes").Add<GameModeManager>();
    modes.SetGameModeSelected("FindTheBrainrot3");
    EXPECT_ANY_THROW(modes.SetGameModeSelected("dontwakebrainrot"));
    EXPECT_EQ(modes.gameModeSelected, GameMode::FindTheBrainrot3);
    EXPECT_TRUE(modes.IsFindMode());
}

TEST_F(CoreTest, NumbersAndCountdownsAreFormatted) {
    // The suffix is picked before rounding: 999,999 still counts in thousands and becomes 1000K,
    // not 1M. Halves go away from zero, so 1250 gives 1.3K and -0.25 gives -0.3. B is the largest
    // suffix, hence 5000B, and -5000 shows that a negative amount is not shortened.
    const std::pair<int64_t, const char*> amounts[] = {
        {-5000, "-5000"},    {999, "999"},          {1000, "1K"},
        {1150, "1.2K"},      {1250, "1.3K"},        {999'999, "1000K"},
        {2'340'000, "2.3M"}, {1'000'000'000, "1B"}, {5'000'000'000'000, "5000B"}};
    for (const auto& [value, text] : amounts) EXPECT_EQ(Utilities::Format(value), text);
    EXPECT_EQ(Utilities::Format(-0.25f), "-0.3");

    auto& label = Object::Create("label").Add<ui::Text>();
    // A negative time reads as zero and fractions are cut, not rounded. Hours appear once there is
    // one: 3725 = 1 * 3600 + 2 * 60 + 5 gives 01:02:05.
    for (const auto& [seconds, text] : {std::pair{-3.f, "In 00:00"}, {59.9f, "In 00:59"}, {3725.f, "In 01:02:05"}}) {
        Utilities::DisplayTime(label, seconds, "In");
        EXPECT_EQ(label.text, text);
    }
    for (const auto& [seconds, hms, preAds, minutes] :
         {std::tuple{0.f, "0h0m", "0:00", "00:00"}, {3725.f, "1h2m5s", "62:05", "62:05"}}) {
        Utilities::DisplayTimeHms(label, seconds);
        EXPECT_EQ(label.text, hms);
        Utilities::DisplayTimePreAds(label, seconds);
        EXPECT_EQ(label.text, preAds);
        EXPECT_EQ(Extensions::FormatTime(seconds), minutes);
    }
}

TEST_F(CoreTest, LookatCameraTurnsOnlyWhileALiveCameraSeesIt) {
    Object& eye = Object::Create("eye").SetYaw(90).Add<Camera>().GetObject();
    const Object& ahead = Object::Create("ahead", {10, 0, 2}).Add<LookatCamera>().GetObject();
    const Object& behind = Object::Create("behind", {-10, 0, 0}).Add<LookatCamera>().GetObject();
    const Object& aside = Object::Create("aside", {1, 0, 10}).Add<LookatCamera>().GetObject();
    Step(2);
    // The camera turns and goes inactive before the next frame. Had "ahead" still followed it, its
    // forward x would fall to sin 80 = 0.985, outside the tolerance. A value near 1 also shows
    // that the object takes over the camera's direction; facing the camera would give about -1.
    eye.SetYaw(80).SetActive(false);
    Step();
    EXPECT_NEAR(ahead.Forward().x, 1, 1e-4f);
    EXPECT_EQ(behind.Rotation(), kNoRotation);
    EXPECT_EQ(aside.Rotation(), kNoRotation);
}

TEST_F(CoreTest, WorldPointIsFoundOnACanvas) {
    Object::Create("eye").Add<Camera>().fieldOfView = 90;
    const auto& canvas = Object::Create("canvas").Add<ui::Canvas>();
    Step();
    // With a 90 degree field of view, half the visible height at distance 10 is 10 * tan 45 = 10.
    // A point 5 up is half way to the top edge, so a quarter of the canvas height above the
    // centre.
    const Vec2 point = Utilities::ConvertWorldSpaceToCanvasPoint({0, 5, 10}, nullptr, canvas);
    EXPECT_NEAR(point.x, 0, 0.01f);
    EXPECT_NEAR(point.y, canvas.Size().y / 4, 0.01f);
}

TEST_F(CoreTest, OpeningAViewLeavesThePreviousOneShown) {
    SimpleViewController views;
    for (const char* name : {"GameView", "Other"}) {
        auto& view = Object::Create(name).Add<ui::View>();
        view.showOnStart = false;
        views.ViewRegister(name, view);
    }
    Step();
    EXPECT_FALSE(views.GetView()->IsOpen());
    EXPECT_FALSE(views.OpenView("Unknown"));
    const Ref<ui::View> first = views.OpenView("GameView"), second = views.OpenView("Other");
    RunFor(1);
    EXPECT_EQ(first->State(), ui::Visibility::Visible);
    EXPECT_EQ(second->State(), ui::Visibility::Visible);
}

TEST_F(CoreTest, WaveLiftsItsLabelAndLeavesItThere) {
    Object& label = Object::Create("label", {3, -20, 0});
    auto& text = label.Add<ui::Text>();
    text.text = "Loading";
    label.Add<LoadingTextWave>().text = text;
    // The height is updated after the body, so a frame is compared with the one before it and the
    // label may not sink on its way from -20 to 10.
    for (float height = -20; Time::Now() < 1.5; height = label.LocalPosition().y) {
        Step();
        ASSERT_GE(label.LocalPosition().y, height - 1e-4f) << Time::Now();
    }
    EXPECT_EQ(label.LocalPosition(), Vec3(3, 10, 0));
}

class ChangeAnimationTest : public AssetTest {};

TEST_F(ChangeAnimationTest, BlendsOverATenthOfTheStatesLengthAtItsSpeed) {
    WriteModel("bob", "bone body root 0,1,0\nbox 0,1,0 1,2,1 #ffffff");
    // Stand holds the body at z = 4, while rise moves only y and keeps z at 0, so z alone measures
    // how much of Stand is left in the blend. QuickRise plays the one-second clip at speed 2 and
    // lasts 0.5 s.
    WriteController("bob", R"(
        clip stand 1 loop
        move body 0=0,0,4
        clip rise 1
        move body 0=0,0,0 1=0,10,0
        state Stand stand
        state Rise rise
        state QuickRise rise speed=2)");
    ChangeAnimation::Play({}, "Rise");  // No animator: nothing happens.
    for (const auto& [state, seconds] : {std::pair{"Rise", 1.f}, std::pair{"QuickRise", 0.5f}}) {
        Object& figure = Object::Create("figure");
        auto& renderer = figure.Add<ModelRenderer>("bob");
        renderer.Bone("body");
        auto& animator = figure.Add<Animator>("bob");
        EXPECT_FLOAT_EQ(animator.StateSeconds(state), seconds);
        ChangeAnimation::Play(animator, state);
        EXPECT_EQ(animator.CurrentState(), state);
        // The blend takes 0.1 s for Rise and 0.05 s for QuickRise. At 0.05 of the length z is
        // about 2; another 0.06 makes 0.11, just past the end.
        RunFor(0.05f * seconds);
        EXPECT_GT(renderer.Bone("body").Position().z, 1) << state << " is half way into its blend";
        RunFor(0.06f * seconds);
        EXPECT_NEAR(renderer.Bone("body").Position().z, 0, 0.01f) << state << " has blended in";
        figure.Destroy();
    }
}

class AssetLoaderTest : public EngineTest {
protected:
    AssetLoaderTest() {
        ContentStore::Register("thing", [this] {
            ++made;
            return std::make_shared<Asset>();
        });
    }

    template <class T>
    static Task<> Keep(Task<T> task, T* result) {
        *result = co_await task;
    }
    // Runs a task on the loader and returns its value after three frames. The task has to end
    // within them, because Keep writes into a local of this call. T needs a default constructor.
    template <class T>
    T Await(Task<T> task) {
        T result;
        Launch(loader, Keep(std::move(task), &result));
        Step(3);
        return result;
    }

    AssetLoader loader;
    int made = 0;
};

TEST_F(AssetLoaderTest, AssetIsSharedUntilItsTagIsCleaned) {
    const Asset* first = nullptr;
    // The callback may set first as late as during the Await below. EXPECT_EQ takes it by
    // reference, so it is read after the Await has returned.
    loader.LoadAsset("thing", AssetTag::GameData, {.resolve = [&](const AssetPtr& asset) { first = asset.get(); }});
    EXPECT_EQ(Await(loader.LoadAssetAsyncU("thing", AssetTag::GameData)).get(), first);
    loader.CleanAssetWithTag(AssetTag::GameUi);
    EXPECT_EQ(Await(loader.LoadAssetAsyncU("thing", AssetTag::GameData)).get(), first);
    EXPECT_EQ(made, 1);

    loader.CleanAssetWithTag(AssetTag::GameData);
    EXPECT_TRUE(Await(loader.LoadAssetAsyncU("thing", AssetTag::GameData)));
    EXPECT_EQ(made, 2);
}

TEST_F(AssetLoaderTest, TemplatesLoadAndTheirInstancesGoWithTheirTag) {
    RegisterPrefab("Box", [](Object&) {});
    EXPECT_EQ(Await(loader.LoadAssetAsyncU<PrefabAsset>("Box", AssetTag::GameUi))->prefab.key, "Box");
    // The position is local to the parent: (1, 0, 0) under a shelf at (0, 2, 0) lands at (1, 2,
    // 0).
    const Ref<Object> box =
        Await(loader.InstantiateAssetAsyncU("Box", AssetTag::GameUi, {1, 0, 0}, Object::Create("shelf", {0, 2, 0})));
    EXPECT_EQ(box->Position(), Vec3(1, 2, 0));
    loader.CleanAssetWithTag(AssetTag::GameUi);
    Step();
    EXPECT_FALSE(box);
}

TEST_F(AssetLoaderTest, SpritesAndScenesLoadByKey) {
    EXPECT_EQ(Await(loader.LoadSprite("icons/coin", AssetTag::GameUi)), Sprite("icons/coin"));

    Ref<Object> car;
    scenes::Register("Garage", {.build = [&car] { car = Object::Create("car"); }});
    // One fault each for the sprite that does not exist, the scene nobody registered and the
    // unloading of a scene that is not loaded yet.
    ExpectFaults(3);
    Await(loader.LoadSprite("icons/nothing", AssetTag::GameUi));
    Launch(loader, loader.LoadScene("Nowhere"));
    Launch(loader, loader.UnloadScene("Garage"));

    const Handle loading = Launch(loader, loader.LoadScene("Garage"));
    Step(5);
    EXPECT_TRUE(car && !loading.IsRunning());
    Launch(loader, loader.UnloadScene("Garage"));
    Step(2);
    EXPECT_FALSE(car);
}

TEST_F(AssetLoaderTest, UnknownKeyFailsWhoeverWaitsForIt) {
    bool rejected = false;
    loader.LoadAsset("nothing", AssetTag::GameData, {.reject = [&] { rejected = true; }});
    ExpectFaults(1);
    Await(loader.LoadAssetAsyncU("nothing", AssetTag::GameData));
    EXPECT_TRUE(rejected);
}

}  // namespace
}  // namespace test
