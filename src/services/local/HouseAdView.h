#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace services {

using namespace engine;

/// The picture of one house ad. The root of each template "HouseAd/<format>" carries one.
class HouseAdView : public Component {
public:
    Ref<ui::RectTransform> panel;    ///< The ad's own rectangle.
    std::vector<Ref<Object>> pages;  ///< What is advertised, one at a time; a click turns to the next.
    Ref<ui::Button> adClick;
    Ref<ui::Button> adClose;  ///< Full-screen ads only.

    // Rewarded ads only.
    Ref<ui::Text> countdownText;
    Ref<ui::Slider> countdownBar;

    /// Counts round and round.
    void ShowPage(size_t index);
    void TurnPage() { ShowPage(_page + 1); }
    /// Counts down to the reward, on real time.
    void StartCountdown(float seconds);
    bool IsRewardEarned() const { return _rewardEarned; }

private:
    Routine CountDown(float seconds);

    size_t _page = 0;
    bool _rewardEarned = false;
};

}  // namespace services
