#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The kinds of scene. The first two are also scene names; every mode's scene is a `GamePlayScene`.
enum class SceneName { LoadingScene, HomeScene, GamePlayScene };

/// Starts the banner and the interstitials once the services are up, times the interstitials, and removes a medium
/// rectangle that its popup left behind. The timers count real time, except while a full-screen ad shows.
class MonetizeManager : public Singleton<MonetizeManager> {
public:
    /// The name of the active scene's kind.
    static std::string GetPlacementScene();
    static bool IsLoadingScene() { return ActiveScene() == SceneName::LoadingScene; }
    static bool IsHomeScene() { return ActiveScene() == SceneName::HomeScene; }
    static bool IsGamePlayScene() { return ActiveScene() == SceneName::GamePlayScene; }

    static void SetTimeScale(int timeScale);
    /// Deletes every preference.
    static void ClearData();

    Signal<> OnShowRatePopup;  ///< For a store's rating prompt; this platform has none to raise it.

    /// An activation timer has run out while interstitials were active. It stays set for the run.
    bool isReadyShowInter = false;

    /// Sizes of store screenshots in pixels, upright.
    std::vector<glm::ivec2> screenSize_Android, screenSize_IOS;
    bool isLandscape = false;  ///< Screenshots swap width and height.

    void InitApp();
    /// Restarts the activation timer; called when a play scene starts.
    void StartInterScript();
    /// Stops both timers and opens the interstitial gate; called on the way home.
    void StopInterScript();
    /// Closes the gate for the capping time, or until further notice once the click cap is exceeded.
    void StartInterMonet();
    void StopInterMonet();
    void LoadFirstTimePlay();

    /// Saves the main camera's picture in each of `screenSize_IOS` to the user's Downloads folder.
    void TakeScreenShot();

    // Hooks with no work in this game: popups are built as they open, and the cheats are `CheatManager`'s.
    void PreLoadPopup() {}
    void RemoveAds() {}
    void AddMoreCoin() {}

protected:
    void Start() override;

private:
    static SceneName ActiveScene();

    Routine InitSDKS();
    Routine CheckHideMREC();
    Routine IEInterScript();
    Routine IEInterMonet();

    Handle _activation;
    Handle _capping;
};

}  // namespace game
