#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Fwd.h"

namespace game {

using namespace engine;

/// The loading screen, beside a `ui::View`. It loads the data services and the target scene, offers the app-open ad and
/// then lets that scene take over. A step that fails is a fault, and the screen stays.
class FirstLoadingView : public Component {
public:
    static constexpr float SmoothSpeed = 0.5f;  ///< The most that the bar fills in a second.

    Ref<ui::Image> imageProgress;
    std::string targetScene = "Playground";
    float minLoadingTime = 4;  ///< Seconds, 7 once the view starts; the early ramp takes its share of this.

    // Points on the bar, 0 to 1.
    float earlyProgress = 0.4f;
    float sceneProgressStart = 0.4f;
    float sceneProgressEnd = 0.9f;

    /// Sets where the bar is heading.
    void UpdateProgress(float value);

protected:
    void Start() override;

private:
    Task<> Processing();
    Task<> LoadingEffect();
    Task<> ProgressByTime(float target, float seconds);
    Task<> SyncSceneProgress();
    Task<> WaitInitSDK();
    Task<> WaitSceneReady();
    void RaiseTarget(float value) { _targetProgress = std::max(_targetProgress, value); }

    std::shared_ptr<SceneLoad> _sceneOp;
    float _targetProgress = 0;
};

}  // namespace game
