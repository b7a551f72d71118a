/*
 * Registers the loading scene and builds it from code: first the managers, then the screen with
 * its background, logo, marching parade and progress bar. `BuildLoadingScene` hands the bar's fill
 * image and the scene to go to next to `FirstLoadingView`. `AddLoadingBar` depends only on the
 * `screen` it is given, so it can be used on other screens too.
 */
#include "content/loading/LoadingScene.h"

#include "content/home/Logo.h"
#include "content/kit/Kit.h"
#include "engine/ui/View.h"
#include "game/core/GameConstants.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/monetization/CheatManager.h"
#include "game/screens/loading/FirstLoadingView.h"
#include "game/screens/loading/LoadingTextEffects.h"
#include "game/screens/loading/MarchingIcon.h"

namespace content {
namespace {

using namespace game;

void AddManagers() {
    Object::Create("GameSingleton").Add<GameSingleton>().steelBtnSprite = kit::IconSprite("steal");
    Object::Create("GameModeManager").Add<GameModeManager>().dontDestroyOnLoad = true;
}

void AddTitle(Object& screen) {
    AddLogo(screen, kit::kCentre, {0, 270}, 0.95f);
}

void AddParade(Object& screen) {
    struct Marcher {
        const char* model;
        float size;
    };
    constexpr Marcher kMarchers[] = {{"brainrots/toasty", 270},
                                     {"brainrots/donuzzo", 310},
                                     {"brainrots/teapotto", 370},
                                     {"brainrots/ticka", 310},
                                     {"brainrots/conelli", 270}};
    // The row is 370 high, the size of the tallest marcher, and aligns its places to the bottom so
    // that marchers of different sizes stand on one line.
    Object& parade = kit::Row(screen, "parade", kit::At(kit::kBottom, {0, 235}, {1700, 370}), 10, kit::kBottom);
    // A `CheatManager` must already exist when the scene is built, as its instance is used here
    // directly. The "CheatPanel" template adds one, and `StartMonetization` arranges for that
    // template to be instantiated when scenes change.
    CheatManager::Instance()->loadingCvs = parade.Add<ui::CanvasGroup>();
    for (const auto& [model, size] : kMarchers) {
        // The count is read before this marcher's place is added, so the phases run 0, 0.3, 0.6,
        // 0.9 and 1.2 from the first marcher to the last. Reading it after `Node` would start them
        // at 0.3.
        const float phase = 0.3f * static_cast<float>(parade.Children().size());
        // The place carries the size, and the shadow is laid out as a share of it, so the shadow
        // grows with its marcher: 0.15 to 0.85 across is 189 units for a size of 270.
        Object& place = kit::Node(parade, "marcher", kit::Sized(Vec2(size)));
        kit::Picture(place, "shadow", kit::Share({0.15f, -0.04f}, {0.85f, 0.12f}), Sprite("loading/shadow"))
            .preserveAspect = false;
        kit::Picture(place, "icon", kit::Fill(), Sprite::FromModel(model)).GetObject().Add<MarchingIcon>().phase =
            phase;
    }
}

void BuildLoadingScene() {
    AddManagers();
    Object& screen = Object::Create("FirstLoadingView");
    kit::ScreenCanvas(screen);
    screen.Add<ui::View>().showSeconds = 0;
    kit::Picture(screen, "background", kit::Fill(), Sprite("backgrounds/title")).preserveAspect = false;
    AddTitle(screen);
    AddParade(screen);
    auto& view = screen.Add<FirstLoadingView>();
    view.imageProgress = AddLoadingBar(screen);
    view.targetScene = GameConstants::HOME_SCENE;
}

}  // namespace

ui::Image& AddLoadingBar(Object& screen) {
    auto& frame = kit::Picture(screen, "bar", kit::At(kit::kBottom, {0, 70}, {1100, 76}), Sprite("loading/bar_frame"));
    // The fill is a child of the frame, 12 units in from each edge, which leaves 1076x52 of the
    // frame's 1100x76.
    auto& fill = kit::Picture(frame, "imageProgress", kit::Fill(12), Sprite("loading/bar_fill"));
    fill.fill = ui::Fill::Horizontal;
    fill.fillAmount = 0;
    // The caption starts blank and is handed to a `LoadingTextAnimator` on the same object. It
    // hangs from `screen` and not from the bar, so its place is set separately, above the bar.
    auto& label =
        kit::Label(screen, "loadingText", kit::At(kit::kBottom, {0, 152}, {500, 70}), "", {.size = kit::kLargeSize});
    label.GetObject().Add<LoadingTextAnimator>().loadingText = label;
    return fill;
}

void RegisterLoadingScene() {
    scenes::Register(GameConstants::LOADING_SCENE, {.build = BuildLoadingScene});
}

}  // namespace content
