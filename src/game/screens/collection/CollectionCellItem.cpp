/*
 * Fills one cell of the collection from a config and animates its pictures. The cell is reused for
 * different configs, so each call sets the pictures, background, lock and income anew. Whether the
 * kind counts as collected comes from the hunt in find mode and from the saved data otherwise.
 */
#include "game/screens/collection/CollectionCellItem.h"

#include "engine/async/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameModeManager.h"
#include "game/data/BrainRootDataController.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/world/GameController.h"

namespace game {
namespace {

// Both lie above the resting 0.35, so each pop swells, a click more than an appearance. Two halves
// of 0.12 make 0.24 seconds in all.
constexpr float kAppearPopScale = 0.4f, kClickPopScale = 0.5f;
constexpr float kHalfPopSeconds = 0.12f;

}  // namespace

void CollectionCellItem::Start() {
    button->onClick.Connect(*this, [this] {
        Pop(kClickPopScale);
        Sounds().PlaySound(soundClick);
    });
}

void CollectionCellItem::SetData(const BrainRootConfig* config) {
    // A row's last cells may get null; they hide and keep their old content unseen.
    button->SetActive(config != nullptr);
    if (!config) return;
    for (const auto& picture : {visual, hideVisual}) {
        picture->sprite = config->visual;
        picture->SetNativeSize();
        // Puts the picture back at rest before the new pop, in case an earlier one left it part of
        // the way.
        picture->GetObject().SetLocalScale(kIconScale);
    }
    Pop(kAppearPopScale);
    bg->sprite = spritesBG.contains(config->Source) ? spritesBG.at(config->Source) : otherBG;
    bg->SetNativeSize();

    const bool finding = GameModeManager::Instance()->IsFindMode();
    const auto& saved = ServiceLocator::Resolve<BrainRootDataController>();
    const bool collected = finding ? FindTheBrainrotManager::Instance()->IsCollected(*config)
                                   : saved.GetBrainRotIsCollected(config->Source, config->ID);
    information->SetActive(collected);
    lockView->SetActive(!collected);
    // The income shown is that of level 1, whatever the player's own has reached.
    const DataLevel& firstLevel = GameController::DataLevelForBrainRot(config->levelConfigs, 1);
    textInformation->text = std::to_string(firstLevel.MoneyPerSecond) + "/s";
    textInformation->GetObject().Parent()->SetActive(!finding);
}

// Moves both pictures together, so it doesn't matter which of them is in view.
void CollectionCellItem::Pop(float scale) {
    Object& shown = visual->GetObject();
    Object& hidden = hideVisual->GetObject();
    // One handle holds the current pop, so a new one takes the place of the last.
    _pop.Replace(tween::Sequence(*this)
                     .Unscaled()
                     .Add(tween::Scale(shown, scale, kHalfPopSeconds))
                     .With(tween::Scale(hidden, scale, kHalfPopSeconds))
                     .Add(tween::Scale(shown, kIconScale, kHalfPopSeconds).Eased(Ease::InQuad))
                     .With(tween::Scale(hidden, kIconScale, kHalfPopSeconds).Eased(Ease::InQuad)));
}

}  // namespace game
