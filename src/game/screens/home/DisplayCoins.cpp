/*
 * Shows the coin balance as a number that rolls to its new value over a second. The balance is
 * read from the GameController when the counter is enabled and again at start; after that,
 * UpdateCoinEvent brings each change.
 */
#include "game/screens/home/DisplayCoins.h"

#include "engine/async/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameModeManager.h"
#include "game/core/Utilities.h"
#include "game/world/GameController.h"

namespace game {
namespace {

constexpr float kRollSeconds = 1;

}  // namespace

Sprite CurrencyOfMode(const CurrencySprites& currency) {
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    return modes->IsFindMode() ? Sprite() : currency[modes->IsEscapeMode() ? 1 : 0];
}

void DisplayCoins::OnEnable() {
    if (const auto controller = GameController::Instance()) ShowCoins(controller->coins);
}

void DisplayCoins::Start() {
    Subscribe<Events::UpdateCoinEvent>([this](const Events::UpdateCoinEvent& event) { ShowCoins(event.Coins); });
    // The balance may have changed since the counter was enabled.
    OnEnable();
}

void DisplayCoins::ShowCoins(int64_t targetCoins) {
    if (icon) icon->sprite = CurrencyOfMode(currency);
    // The gap is fixed when the roll starts, while _currentCoins moves with each step. From 100 to
    // 300 it is -200, so t = 0.5 shows 200. Taken as long double, the difference cannot overflow
    // int64_t.
    const auto roll = [this, targetCoins, gap = static_cast<long double>(_currentCoins) - targetCoins](float t) {
        _currentCoins = SaturatingSum(targetCoins, gap * (1 - t));
        moneyText->text = Utilities::Format(_currentCoins);
    };
    _coinTween.Replace(Tween(*this, kRollSeconds, roll).Eased(Ease::OutCubic).Unscaled());
}

}  // namespace game
