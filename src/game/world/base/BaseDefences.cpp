/*
 * Drives the pads that offer the lock and the shield, their countdowns, the barrier's obstacle and
 * the lock label. Stepping on a pad only opens a popup; the defence starts later, through LockBase
 * or the shield event, and sets off a one-second countdown. When the lock's count ends, the pad
 * publishes the unlock event, while the shield's count simply stops.
 */
#include "game/world/base/BaseDefences.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/screens/defence/DefencePopups.h"
#include "game/world/player/PlayerTrigger.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kRearmSeconds = 1;
constexpr Color kUnlockedColor = Color::Hex(0xe4cd30);
constexpr Color kLockedColor = Color::Hex(0xf71c1d);

}  // namespace

void LazeLock::ActiveLazeLock(bool active) {
    // Carving is set before the obstacle is enabled, so it is already in force when the barrier
    // goes up.
    if (active) obstacle->carving = true;
    obstacle->SetEnabled(active);
}

void DefencePad::Start() {
    // The new value is ignored because SetContentText reads the count itself. At 0 the label falls
    // back to the caption.
    _timeCounter.Observe(*this, [this](int) { SetContentText(_caption); });
}

void DefencePad::SetContentText(const std::string& content) {
    contentText->text = SecondsLeft() > 0 ? fmt::format("{}s", SecondsLeft()) : content;
}

void DefencePad::StartCountdown(int seconds, std::function<void()> step) {
    _timeCounter.Set(seconds);
    _countdown.Replace(Repeat(1, 1, std::move(step)));
}

void DefencePad::StopCountdown() {
    _countdown.Stop();
    _timeCounter.Set(0);
}

bool DefencePad::CountDown() {
    if (SecondsLeft() <= 0) {
        StopCountdown();
        return false;
    }
    _timeCounter.Set(SecondsLeft() - 1);
    return true;
}

void DefencePad::Offer(const char* popupName) {
    if (_showPopup) return;
    auto* popup = dynamic_cast<DefencePopup*>(OpenPopup(popupName));
    // The flag is set only once a popup is really there. Otherwise a failed opening would block
    // the pad until a hide event that may not come.
    if (!popup) return;
    popup->SetTime(time);
    _showPopup = true;
}

void LockBaseButton::Start() {
    // This override hides the base version, which must still run or the label would not follow the
    // count.
    DefencePad::Start();
    Subscribe<Events::HidePopupLockBaseEvent>([this] { _showPopup = false; });
}

void LockBaseButton::LockBase() {
    // The pad's time is in minutes here: 2 gives 120 ticks down to 0, and tick 121 publishes the
    // unlock.
    StartCountdown(time * 60, [this] { CountDownUnLockDoor(); });
}

void LockBaseButton::CountDownUnLockDoor() {
    if (!CountDown()) bus::Publish(Events::UnLockBaseEvent{});
}

void LockBaseButton::OnTriggerEnter(Collider& other) {
    ThirdPersonController* player = PlayerOf(other);
    if (!player) return;
    log::Info("LockBaseButton");
    if (_isTrigger || _showPopup || IsPopupShowing(LockBasePopup::kName) || player->IsStunned()) return;
    player->StopMove();
    Offer(LockBasePopup::kName);
    _isTrigger = true;
}

void LockBaseButton::OnTriggerExit(Collider& other) {
    // Leaving again while the pad is rearming does not restart the wait.
    if (!PlayerOf(other) || _rearming.IsRunning()) return;
    log::Info("Player thoát va chạm");
    if (!_isTrigger) return;
    const auto rearm = [this] { _isTrigger = false; };
    // Real time is used so that the wait does not depend on the game clock.
    _rearming = After(kRearmSeconds, rearm, Clock::Real);
}

void ProtectButton::Start() {
    DefencePad::Start();
    Subscribe<Events::HidePopupProtectEvent>([this] { _showPopup = false; });
    Subscribe<Events::ActiveSlapProtectEvent>([this] { ActiveSlapProtect(); });
    Subscribe<Events::DisActiveSlapProtectEvent>([this] { DisActiveSlapProtect(); });
}

void ProtectButton::ActiveSlapProtect() {
    StartCountdown(time, [this] { CountDownSlapProtect(); });
}

void ProtectButton::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    log::Info("ProtectButton");
    Offer(ProtectPopup::kName);
}

void ProtectButton::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) log::Info("Player thoát va chạm");
}

void YellowSpotController::YellowSpotUnlock(bool unLock) {
    _unLock = unLock;
    // Locking makes the label visible; unlocking leaves its visibility as it was and only
    // recolours it.
    if (!unLock) LockedText->SetActive(true);
    TimerText->SetActive(!unLock);
    LockedText->color = unLock ? kUnlockedColor : kLockedColor;
}

void YellowSpotController::ShowTimer(int time) {
    TimerText->text = std::to_string(time);
}

}  // namespace game
