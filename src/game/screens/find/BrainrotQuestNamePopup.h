#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/Popups.h"
#include "game/modes/find/QuestNPC.h"

namespace game {

struct NameQuest {
    PrizePool prizes;
    std::string result;  ///< The name that wins the first prize, in any case of letters.
};

/// The worker's quiz: the name of a brainrot, to be typed.
class BrainrotQuestNamePopup : public KxPopupBase<NameQuest> {
public:
    static constexpr const char* kName = GameConstants::POPUP_BRAINROT_QUEST_NAME;

    BrainrotQuestNamePopup() : KxPopupBase({.pausesPlay = true, .showsRectangle = true}) {}

    Ref<ui::TextField> txtField;
    Ref<ui::Image> prizeIcon;
    AudioClip rightSound, wrongSound;

    void UpdateContent(NameQuest quest) override;
    void Submit();
    /// Fills the name in, for a rewarded ad.
    void Hint();
    void OnHide() { Hide(); }
};

}  // namespace game
