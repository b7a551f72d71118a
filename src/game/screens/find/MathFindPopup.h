#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/Popups.h"
#include "game/modes/find/QuestNPC.h"

namespace game {

class MathFindPopup;

/// One answer button.
class UI_MathFindResult : public Component {
public:
    Ref<ui::Text> txtRs;
    Ref<MathFindPopup> popup;
    int value = 0;

    void OnClick();
};

/// The teacher's quiz: three sums, and the first prize for whoever gets them all right.
class MathFindPopup : public KxPopupBase<PrizePool> {
public:
    static constexpr const char* kName = GameConstants::POPUP_MATH_FIND_NAME;
    static constexpr int MAX_QUEST = 3;

    MathFindPopup() : KxPopupBase({.pausesPlay = true, .showsRectangle = true}) {}

    Ref<ui::Text> txtTitle, txtCal;
    std::vector<Ref<UI_MathFindResult>> uI_MathFindResults;  ///< Any beyond the 13 distinct answers are hidden.
    std::vector<Ref<Object>> rightMarks, wrongMarks;         ///< One of each for every question.
    Ref<ui::Image> prizeIcon;
    AudioClip rightSound, wrongSound;

    void UpdateContent(PrizePool prizes) override;
    void CheckQuest(int result);
    void NextQuest();
    void FinishQuest();
    void OnHide() { Hide(); }

    /// `op` is '+', '-', '×' or '/'. Any other, and a division by zero, gives 0.
    static int Calculate(int a, int b, char32_t op);

private:
    void GenerateQuest();
    void GenerateAnswers();

    int _currentQuestIndex = 0;  ///< Questions asked so far.
    int _correctCount = 0;
    int _correctResult = 0;
};

}  // namespace game
