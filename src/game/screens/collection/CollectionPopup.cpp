/*
 * Fills the collection list for one source and shows the progress as text and a bar. Opening the
 * popup and tapping a filter both go through the same method, which reloads the list and then
 * picks the counts by game mode.
 */
#include "game/screens/collection/CollectionPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameModeManager.h"
#include "game/core/ListExt.h"
#include "game/data/BrainRootDataController.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/monetization/Extensions.h"

namespace game {

void CollectionPopup::Start() {
    closeButton->onPointerUp.Connect(*this, &CollectionPopup::Hide);
    for (const auto& filter : filterButtons) {
        filter.second->onPointerUp.Connect(*this, [this, source = filter.first] { ShowSource(source); });
    }
}

// Reached from OnHidden, so the ad is asked for once the popup has closed.
void CollectionPopup::OnHide() {
    Extensions::ShowInterstitial(*this, "collection_popup");
}

void CollectionPopup::ShowSource(BrainRootSource source) {
    const auto& saved = ServiceLocator::Resolve<BrainRootDataController>();
    // The list keeps bare pointers, so the configs must stay alive and in place while it is shown.
    List(ListExt::Pointers<BrainRootConfig>(saved.GetBrainRootConfigsBySource(source)));
    if (GameModeManager::Instance()->IsFindMode()) {
        const FindTheBrainrotManager& hunt = *FindTheBrainrotManager::Instance();
        // These counts cover the whole hunt and stay the same under each filter.
        ShowCount(hunt.BrainrotCollected(), hunt.allBrainrot);
    } else {
        ShowCount(saved.CountBrainRotIsCollected(source), saved.CountAllBrainRot(source));
    }
}

void CollectionPopup::ShowCount(int collected, int total) {
    processCollectedText->text = fmt::format("{}/{}", collected, total);
    // The cast avoids integer division: 3 of 12 gives 0.25. An empty source divides by 1 and gives
    // 0.
    processBar->value = static_cast<float>(collected) / std::max(total, 1);
}

}  // namespace game
