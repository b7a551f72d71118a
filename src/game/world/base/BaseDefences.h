#pragma once

#include "engine/core/Observable.h"
#include "game/world/Fwd.h"

// The lock and the shield pad of the player's base.
namespace game {

/// The laser barrier in the gate. The player walks through it; the rivals find no way past.
class LazeLock : public Component {
public:
    Ref<NavObstacle> obstacle;

    void ActiveLazeLock(bool active);
};

/// A pad that offers a defence in a popup. Its label is a caption, or the seconds that the defence has left.
class DefencePad : public Component {
public:
    int time = 0;  ///< How long the defence lasts, in the unit of its popup.
    Ref<ui::Text> contentText;

    /// Shows `content`, unless the countdown is running.
    void SetContentText(const std::string& content);
    int SecondsLeft() const { return _timeCounter.Get(); }

protected:
    explicit DefencePad(const char* caption) : _caption(caption) {}

    void Start() override;
    /// Calls `step` every second, in place of a running countdown.
    void StartCountdown(int seconds, std::function<void()> step);
    /// Takes a second off, or ends a countdown that stands at 0. Says whether it goes on.
    bool CountDown();
    void StopCountdown();
    /// Opens the popup of that name with `time`, unless the one opened last is still up.
    void Offer(const char* popupName);

    bool _showPopup = false;  ///< A popup opened by this pad is still up.

private:
    const char* _caption;
    Observable<int> _timeCounter{0};
    Handle _countdown;
};

/// Offers the lock, for `time` minutes, and ends it.
class LockBaseButton : public DefencePad {
public:
    static constexpr const char* kCaption = "Lock Base";

    LockBaseButton() : DefencePad(kCaption) {}

    void LockBase();
    /// The lock ends one second after the count has reached 0.
    void CountDownUnLockDoor();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Start() override;

private:
    bool _isTrigger = false;  ///< It has fired, and is not armed again yet.
    Handle _rearming;
};

/// Offers the shield, for `time` seconds.
class ProtectButton : public DefencePad {
public:
    ProtectButton() : DefencePad("Protect") {}

    void ActiveSlapProtect();
    void CountDownSlapProtect() { CountDown(); }
    void DisActiveSlapProtect() { StopCountdown(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Start() override;
};

/// The label of a base's lock.
class YellowSpotController : public Component {
public:
    Ref<ui::Text> LockedText, TimerText;
    Signal<> OnLockBase;

    void YellowSpotUnlock(bool unLock);
    void ShowTimer(int time);
    void OnOnLockBase() { OnLockBase.Emit(); }
    void SetIdBase(int idBase) { _idBase = idBase; }

private:
    bool _unLock = false;  ///< As last shown.
    int _idBase = 0;
};

}  // namespace game
