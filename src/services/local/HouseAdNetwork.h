#pragma once

#include "services/AdNetwork.h"

namespace services {

class HouseAdView;

/// An ad network that shows the game's own ads, drawn by its own UI, and earns nothing. A full-screen ad takes all
/// input and holds game time still; no other is ready meanwhile. A reward is handed over as its ad is closed, so that
/// the player sees it arrive.
class HouseAdNetwork : public AdNetwork, public Referable {
public:
    static constexpr float kRewardSeconds = 3;

    /// Makes a format's loads, or its showings, fail.
    PerAdFormat<bool> failLoads, failDisplays;

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void Initialize() override;
    bool IsTablet() const override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, std::optional<std::string> placement = {}) override;
    void Hide(AdFormat format) override;
    std::optional<AdFormat> FullScreenAd() const override { return _fullScreen; }

    void SetBannerWidth(float width) override { _bannerWidth = width; }
    Rect MediumRectangleLayout() const override;

private:
    struct Slot {
        std::string adUnitId;
        bool loaded = false;
        Handle loading;
        Ref<HouseAdView> view;  ///< While it is on screen.
    };

    void OpenView(AdFormat format);
    void CloseFullScreen();
    void SetFullScreen(std::optional<AdFormat> format);
    Handle Later(std::function<void()> report);

    std::string _sdkKey;
    bool _initialized = false;
    float _bannerWidth = 0;
    size_t _nextPage = 0;  ///< Shared, so that two ads on screen differ.
    PerAdFormat<Slot> _slots;
    std::optional<AdFormat> _fullScreen;
};

}  // namespace services
