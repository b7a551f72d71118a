#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace services {

using namespace engine;

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle, AppOpen };
inline constexpr size_t kAdFormatCount = 5;

/// "interstitial", "rewarded", "banner", "mediumRectangle" or "appOpen".
const char* NameOf(AdFormat format);

constexpr bool IsFullScreen(AdFormat format) {
    return format != AdFormat::Banner && format != AdFormat::MediumRectangle;
}

/// The room that every screen leaves for the banner (bottom centre) and the medium rectangle (top left). Canvas units.
inline const Vec2 kBannerSize{728, 110};
inline const Vec2 kMediumRectangleSize{360, 300};

/// One `T` for each format.
template <class T>
class PerAdFormat {
public:
    T& operator[](AdFormat format) { return _items[static_cast<size_t>(format)]; }
    const T& operator[](AdFormat format) const { return _items[static_cast<size_t>(format)]; }

private:
    T _items[kAdFormatCount]{};
};

/// One paid showing of an ad.
struct AdImpression {
    std::string adUnitId;
    std::string format;
    std::string network;
    std::optional<std::string> placement;
    double revenue = 0;  ///< US dollars.
    std::string revenuePrecision;
};

/// What the network reports about one format. Failures carry the name of their error code.
struct AdEvents {
    Signal<> loaded, displayed, clicked, hidden, rewarded;
    Signal<std::string> loadFailed, displayFailed;
    Signal<AdImpression> paid;
};

/// The ad network. Every result arrives in a later frame, on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsTablet() const = 0;

    /// Loads a full-screen ad, or creates the banner (bottom centre) or the medium rectangle (top left), hidden.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format, std::optional<std::string> placement = {}) = 0;
    /// For the banner and the medium rectangle; the player closes the others.
    virtual void Hide(AdFormat format) = 0;
    /// The full-screen ad that is on screen, if any.
    virtual std::optional<AdFormat> FullScreenAd() const = 0;

    /// In device-independent points.
    virtual void SetBannerWidth(float width) = 0;
    /// In screen pixels.
    virtual Rect MediumRectangleLayout() const = 0;

    Signal<> onInitialized;
    PerAdFormat<AdEvents> events;
};

}  // namespace services
