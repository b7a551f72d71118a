/*
 * Brings up the home view in two steps that must run in order. LoadViews loads each listed prefab,
 * puts an instance on the main canvas and registers its view; ShowHomeView then asks the
 * SimpleViewController for the home view and shows it. A prefab that fails to load is logged and
 * skipped.
 */
#include "game/screens/home/HomeUIController.h"

#include "engine/core/Log.h"
#include "game/core/AssetLoader.h"
#include "game/core/SimpleViewController.h"

namespace game {
namespace {

constexpr const char* kViewKeys[] = {GameConstants::HOME_VIEW};
/// Lets the view's components start before it shows.
constexpr float kShowDelaySeconds = 0.001f;

}  // namespace

std::string MainCanvasTag() {
    return fmt::format("{}/{}", GameConstants::TAG_UI, GameConstants::TAG_NAME_MAIN);
}

void HomeUiView::OnBackPressed() {
    if (CanBack()) log::Info("Nothing to back");
}

void HomeUIController::Start() {
    StartTask(Processing());
}

Task<> HomeUIController::Processing() {
    co_await LoadViews();
    co_await ShowHomeView();
}

Task<> HomeUIController::LoadViews() {
    const Ref<Object> mainCanvas = scenes::FindByTag(MainCanvasTag());
    for (const char* key : kViewKeys) {
        auto load = ServiceLocator::Resolve<AssetLoader>().LoadAssetAsyncU<PrefabAsset>(key, AssetTag::GameUi);
        // Waits for each asset in turn, so views are created in the order of kViewKeys.
        const std::shared_ptr<const PrefabAsset> asset = co_await load;
        if (!asset) {
            log::Error("cant load data from: {}", key);
            continue;
        }
        Object& instance = Instantiate(asset->prefab, {.parent = mainCanvas.Get()});
        auto& view = instance.Require<BaseCustomUIView>();
        ServiceLocator::Resolve<SimpleViewController>().ViewRegister(view.ViewId(), view);
        log::Info("{}", instance.name);
    }
}

Task<> HomeUIController::ShowHomeView() {
    co_await Seconds(kShowDelaySeconds);
    // There may be no view to show, since a failed load registers nothing.
    if (const auto view = ServiceLocator::Resolve<SimpleViewController>().GetView(GameConstants::HOME_VIEW))
        view->Show();
}

void UIViewManager::ActiveView(bool isShow) {
    // Walks a copy of the child list, so that a view which changes the list while it is switched
    // does not upset the loop.
    for (Object* view : std::vector(GetObject().Children())) view->SetActive(isShow);
}

}  // namespace game
