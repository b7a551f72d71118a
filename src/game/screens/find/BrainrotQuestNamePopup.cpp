/*
 * Checks a typed name against the quest's answer. A wrong one clears the field and leaves the
 * popup open for another try, while a right one closes it and reveals the first prize.
 */
#include "game/screens/find/BrainrotQuestNamePopup.h"

#include <cctype>

#include "engine/audio/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/data/BrainRootConfig.h"
#include "game/monetization/Extensions.h"
#include "game/screens/find/ShowBrainrotFindPopup.h"

namespace game {

void BrainrotQuestNamePopup::UpdateContent(NameQuest quest) {
    data = std::move(quest);
    if (!data.prizes.empty()) prizeIcon->sprite = data.prizes.front()->visual;
}

void BrainrotQuestNamePopup::Submit() {
    if (!IsOpen()) return;
    // Takes an unsigned char because tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Lengths must match as well, so a trailing space makes the answer wrong.
    const bool right = std::ranges::equal(txtField->text, data.result, {}, lower, lower);
    Sounds().PlaySound(right ? rightSound : wrongSound);
    if (!right) {
        txtField->text.clear();
        return ShowToast("INCORRECT!");
    }
    OnHide();
    if (!data.prizes.empty()) ShowBrainrotFindPopup::Reveal(data.prizes.front());
}

void BrainrotQuestNamePopup::Hint() {
    // Just fills the field; the player still has to submit.
    Extensions::ShowRewardVideo(*this, "find_mode_hint_quest_name_popup", [this] { txtField->text = data.result; });
}

}  // namespace game
