/*
 * Dresses one mode card from the remote settings and a stored unlock flag. Initialize picks the
 * badge, then has ChangeState work out the lock; Unlock stores the flag once the ad's reward is
 * earned and runs ChangeState again.
 */
#include "game/modes/selection/UIGameMode.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/monetization/Extensions.h"
#include "game/monetization/FireBaseHandle.h"

namespace game {

void UIGameMode::Initialize() {
    const Ref<FireBaseHandle> remote = FireBaseHandle::Instance();
    if (remote && !remote->MinigameRemoteConfigs().minigames.empty()) {
        iconPopular->sprite = BadgeFor(remote->MinigameRemoteConfigs().GetMinigameRemoteConfig(gameMode).popularity);
    }
    ChangeState();
    thumb->SetActive(remote && !FireBaseHandle::IsReviewMode());
    // Wholly under the thumb, it would only cost the drawing.
    if (reviewFace) reviewFace->SetActive(!thumb->GetObject().IsActiveSelf());
}

Sprite UIGameMode::BadgeFor(std::string_view popularity) const {
    constexpr std::array kPopularities{"New", "Hot", "MostPlayed"};
    const auto found = std::ranges::find(kPopularities, popularity);
    // The index found also selects the sprite, so "Hot" at index 1 gives `popularStates[1]`; an
    // unknown text gives an empty sprite.
    return found == kPopularities.end() ? Sprite() : popularStates[found - kPopularities.begin()];
}

void UIGameMode::ChangeState() {
    const Ref<FireBaseHandle> remote = FireBaseHandle::Instance();
    // Without the remote settings no card counts as free, and the stored flag alone decides.
    const bool isFree = remote && !remote->MinigameRemoteConfigs().GetMinigameRemoteConfig(gameMode).isLock;
    const bool unlocked = isFree || Preferences::GetInt(UnlockKey()) == 1;
    lockObj->SetActive(!unlocked);
    btnSelect->interactable = unlocked;
}

void UIGameMode::Unlock() {
    Extensions::ShowRewardVideo(*this, "unlock_minigame_" + ToString(gameMode), [this] {
        Preferences::SetInt(UnlockKey(), 1);
        ChangeState();
    });
}

}  // namespace game
