#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Sprite.h"
#include "game/world/Fwd.h"

namespace game {

class UIGameMode;

/// The mode selection: it orders the cards, and loads the chosen mode behind a progress bar. One choice is final.
class UiPreGamePlay : public Component {
public:
    std::vector<Ref<UIGameMode>> minigames;  ///< In display order once the screen has started.
    Ref<Object> view, btns;                  ///< Hidden during the load.
    Ref<Object> progressBar;
    Ref<ui::Image> imageProgress;
    Ref<ui::Image> bg;              ///< Off in review mode.
    std::array<Sprite, 3> bgSprts;  ///< For the escape mode, the main mode and the find maps.
    AudioClip soundBG;

    /// Throws, and changes nothing, unless `sceneName` is the name of a mode.
    void OnClickPlay(const std::string& sceneName);

protected:
    void Start() override;

private:
    void SortUIGameModesByHierarchy();
    Routine Load(std::string sceneName);

    bool _isLoading = false;
};

}  // namespace game
