#pragma once

#include <array>

#include "engine/core/Sprite.h"
#include "game/core/GameMode.h"
#include "game/world/Fwd.h"

namespace game {

/// One mode's card on the home screen. The remote settings give it its badge, and may lock it behind an ad.
class UIGameMode : public Component {
public:
    GameMode gameMode{};
    Ref<ui::Image> thumb;                 ///< Hidden in review mode.
    Ref<Object> reviewFace;               ///< What the card shows in the thumb's place, only while it is hidden.
    std::array<Sprite, 3> popularStates;  ///< For "New", "Hot" and "MostPlayed".
    Ref<ui::Image> iconPopular;
    Ref<Object> lockObj;
    Ref<ui::Button> btnSelect;

    void Initialize();
    /// Brings the lock up to date.
    void ChangeState();
    /// Offers the ad that unlocks the card for good.
    void Unlock();

private:
    std::string UnlockKey() const { return "UNLOCK_MINIGAME_" + ToString(gameMode); }
    Sprite BadgeFor(std::string_view popularity) const;
};

}  // namespace game
