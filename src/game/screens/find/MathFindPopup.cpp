/*
 * Runs a short quiz of random sums for a prize. UpdateContent resets the counters and marks and
 * asks the first question; from then on each click on an answer goes through CheckQuest, which
 * marks it and calls NextQuest. When MAX_QUEST questions have been asked, NextQuest ends the quiz
 * instead, and the first prize is revealed only if every answer was right.
 */
#include "game/screens/find/MathFindPopup.h"

#include <numeric>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BrainRootConfig.h"
#include "game/screens/find/ShowBrainrotFindPopup.h"

namespace game {
namespace {

struct Operator {
    char32_t sign;
    const char* text;
};

constexpr std::array<Operator, 4> kOperators{{{'+', "+"}, {'-', "-"}, {U'×', "×"}, {'/', "/"}}};
constexpr int kLargestOperand = 9;
constexpr int kAnswerSpread = 6;

}  // namespace

void UI_MathFindResult::OnClick() {
    popup->CheckQuest(value);
}

int MathFindPopup::Calculate(int a, int b, char32_t op) {
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case U'×': return a * b;
        case '/': return b == 0 ? 0 : a / b;
        default: return 0;
    }
}

void MathFindPopup::UpdateContent(PrizePool prizes) {
    data = std::move(prizes);
    if (!data.empty()) prizeIcon->sprite = data.front()->visual;
    _currentQuestIndex = _correctCount = 0;
    for (const auto* marks : {&rightMarks, &wrongMarks}) {
        for (const Ref<Object>& mark : *marks) mark->SetActive(false);
    }
    NextQuest();
}

void MathFindPopup::NextQuest() {
    // The index goes up as a question is asked, so it is already 3 when the third answer comes in,
    // and the quiz ends.
    if (_currentQuestIndex >= MAX_QUEST) return FinishQuest();
    txtTitle->text = fmt::format("Question {}", _currentQuestIndex++);  // from 0
    GenerateQuest();
    GenerateAnswers();
}

void MathFindPopup::GenerateQuest() {
    int a = Rng().Int(1, kLargestOperand);
    const int b = Rng().Int(1, kLargestOperand);
    const Operator& op = Rng().Pick(kOperators);
    // Makes the division come out whole: 6 and 3 become 18 / 3, with 6 as the answer.
    if (op.sign == '/') a *= b;
    _correctResult = Calculate(a, b, op.sign);
    txtCal->text = fmt::format("{} {} {} = ?", a, op.text, b);
}

void MathFindPopup::GenerateAnswers() {
    std::vector<int> answers(2 * kAnswerSpread + 1);
    // Thirteen neighbouring values around the result, so 7 gives 1 to 13; taking out the result
    // leaves twelve distinct wrong answers.
    std::iota(answers.begin(), answers.end(), _correctResult - kAnswerSpread);
    std::erase(answers, _correctResult);
    Rng().Shuffle(answers);
    // In front, the right answer survives the cut to the number of buttons. The second shuffle
    // then hides its place.
    answers.insert(answers.begin(), _correctResult);
    answers.resize(std::min(answers.size(), uI_MathFindResults.size()));
    Rng().Shuffle(answers);

    for (size_t i = 0; i < uI_MathFindResults.size(); ++i) {
        UI_MathFindResult& button = *uI_MathFindResults[i];
        button.SetActive(i < answers.size());
        if (i >= answers.size()) continue;
        button.value = answers[i];
        button.txtRs->text = std::to_string(answers[i]);
    }
}

void MathFindPopup::CheckQuest(int result) {
    // Before the first question the index is 0, which would make the mark's index below -1.
    if (!IsOpen() || _currentQuestIndex == 0) return;
    const bool right = result == _correctResult;
    if (right) {
        ++_correctCount;
        log::Info("Correct answers: {}", _correctCount);
    }
    (right ? rightMarks : wrongMarks).at(_currentQuestIndex - 1)->SetActive(true);
    Sounds().PlaySound(right ? rightSound : wrongSound);
    NextQuest();
}

void MathFindPopup::FinishQuest() {
    OnHide();
    if (_correctCount == MAX_QUEST && !data.empty()) ShowBrainrotFindPopup::Reveal(data.front());
}

}  // namespace game
