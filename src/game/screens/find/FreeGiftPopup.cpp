/*
 * Draws a booster whenever the content is updated and shows its icon and name. The draw is stored,
 * so the grant after the ad hands out the booster that was on display.
 */
#include "game/screens/find/FreeGiftPopup.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/find/FindTheBrainrotManager.h"

namespace game {

void FreeGiftPopup::UpdateContent(std::monostate) {
    const bool autoFind = Rng().Value() > 0.5f;
    _boosterType = autoFind ? BoosterType::AutoFind : BoosterType::Jectpack;
    boostIcon->sprite = icons[autoFind ? 1 : 0];
    txtBoostName->text = autoFind ? "Find The Brainzot!" : "Fly";
}

void FreeGiftPopup::Grant() {
    if (const auto manager = FindTheBrainrotManager::Instance()) manager->OnUsingBoost.Emit(_boosterType, true);
}

}  // namespace game
