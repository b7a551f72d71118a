#pragma once

#include "engine/ui/Fwd.h"
#include "game/core/Singleton.h"

namespace game {

/// A scene's debug panel. It shows only in the app version that the remote configuration names, which is looked up
/// once, shortly after the scene starts.
class CheatManager : public Singleton<CheatManager> {
public:
    Ref<Object> cheatObj;
    /// Optional: artwork that fades in once the services are up, and stays hidden in review mode.
    Ref<ui::CanvasGroup> loadingCvs;

    void AddMoreCoin();
    void RemoveAds();
    void RestorePurchases();
    void HideUI() { SetHomeViewActive(false); }
    void ShowUI() { SetHomeViewActive(true); }

protected:
    void Start() override;

private:
    Routine Reveal();
    void SetHomeViewActive(bool active);
};

}  // namespace game
