/*
 * Switches the pages of a house ad and runs the reward countdown as a routine that updates the
 * text and bar once a frame.
 */
#include "services/local/HouseAdView.h"

#include <fmt/core.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace services {

void HouseAdView::ShowPage(size_t index) {
    // There must be at least one page. With three pages, index 5 shows page 2.
    _page = index % pages.size();
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == _page);
}

void HouseAdView::StartCountdown(float seconds) {
    StartRoutine(CountDown(seconds));
}

Routine HouseAdView::CountDown(float seconds) {
    const Deadline end(seconds, Clock::Real);
    for (float left = seconds; !end.HasPassed(); left -= Time::RealDelta()) {
        // Rounding up shows 3 for 2.1 seconds left. The deadline ends the loop, not `left`, so the
        // floor of 1 keeps "0" from appearing if the two drift apart.
        countdownText->text = fmt::format("Reward in {}", std::max(1, static_cast<int>(std::ceil(left))));
        countdownBar->value = 1 - left / seconds;
        co_await NextFrame();
    }
    countdownText->text = "Reward earned!";
    countdownBar->value = 1;
    _rewardEarned = true;
}

}  // namespace services
