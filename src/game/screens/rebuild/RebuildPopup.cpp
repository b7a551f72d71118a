/*
 * Shows what the next rebuild costs and gives, and carries it out. Showing and pressing each work
 * out the offer afresh, so a press goes by the level and coins of that moment, not by what was
 * displayed. A rebuild empties the base first, then grants the coins and raises the level, and
 * saves after all of these.
 */
#include "game/screens/rebuild/RebuildPopup.h"

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameSingleton.h"
#include "game/core/Utilities.h"
#include "game/data/PlayerDataController.h"
#include "game/data/RebuildDataController.h"
#include "game/world/GameController.h"
#include "game/world/base/BaseManager.h"

namespace game {
namespace {

struct RebuildOffer {
    int limit;  ///< The coins that it needs.
    RebuildConfig next;
};

/// None at the last level.
std::optional<RebuildOffer> CurrentRebuildOffer() {
    const auto& data = ServiceLocator::Resolve<RebuildDataController>();
    const auto& rows = data.GetRebuildDatas();
    // Levels count from 1, so `rows[level - 1]` is the current row and `rows[level]` the next.
    // With five rows, level 2 needs the limit of `rows[1]` and leads to `rows[2]`, while level 5
    // has no offer. A level of 0 would break the first index.
    const size_t level = data.LevelRebuild();
    if (level >= rows.size()) return std::nullopt;
    return RebuildOffer{rows[level - 1].limit, rows[level]};
}

/// Also where the base is not in the scene, at home or on a find map: then only its saves are emptied.
void RazeBase() {
    // The saves are emptied before the events go out, so a listener that reads them finds the
    // reset state.
    ServiceLocator::Resolve<PlayerDataController>().ResetBase();
    bus::Publish(Events::UnlockTunnelEvent{});
    bus::Publish(Events::UnlockFloorEvent{});
    if (const Ref<BaseManager> bases = GameSingleton::Instance()->baseManager) bases->RemoveBrainRoot();
}

}  // namespace

void RebuildPopup::Start() {
    closeButton->onPointerUp.Connect(*this, &RebuildPopup::Hide);
    rebuildButton->onPointerUp.Connect(*this, &RebuildPopup::Rebuild);
}

void RebuildPopup::OnShowStart() {
    if (const auto offer = CurrentRebuildOffer()) {
        const int64_t coins = GameController::Instance()->coins;
        item1Text->text = "x" + Utilities::Format(offer->next.multiplier);
        item2Text->text = "x" + Utilities::Format(offer->next.moneyReceived);
        processText->text = Utilities::Format(coins) + " / " + Utilities::Format(offer->limit);
        // The cast keeps the fraction, which whole numbers would drop: 50 coins of 200 fill 0.25.
        // The clamp holds a larger balance at a full bar.
        processImage->fillAmount = Clamp01(static_cast<float>(coins) / offer->limit);
    } else {
        item1Text->text = item2Text->text = "x...";
        processText->text = "---";
        processImage->fillAmount = 1;
    }
    for (const auto& icon : currencyIcon) icon->sprite = CurrencyOfMode(currency);
}

void RebuildPopup::Rebuild() {
    const auto offer = CurrentRebuildOffer();
    if (!offer) return ShowToast("Limit of Rebuild");
    GameController& game = *GameController::Instance();
    // A balance equal to the limit is enough. Both refusals come before the first change, so they
    // leave the game as it was and the popup open.
    if (game.coins < offer->limit) return ShowToast("No Have Coins to Rebuild");

    game.ResetPositionPlayer();
    RazeBase();
    game.AddCoins(1, 0);
    game.AddCoins(offer->next.moneyReceived, 1);
    ServiceLocator::Resolve<RebuildDataController>().SetLevelRebuild(offer->next.level);
    game.SaveGame();
    Sounds().PlaySound(soundRebuild);
    Hide();
}

}  // namespace game
