#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

namespace game {

using namespace engine;

/// Number and countdown texts, and conversions between world, screen and canvas points.
namespace Utilities {

/// The coin text of every screen: plain up to 999, then "1.5K", "2.3M" and "1B".
std::string Format(int64_t value);
inline std::string Format(int value) {
    return Format(int64_t{value});
}
/// At most one decimal, and none for a whole number.
std::string Format(float value);

// Countdowns. Each does nothing for an absent label.

/// "<prefix> 02:05", or "<prefix> 01:02:05" from one hour on.
void DisplayTime(const Ref<ui::Text>& timerText, float seconds, const std::string& prefix);
/// "1h2m5s", and "0h0m" once the time is up.
void DisplayTimeHms(const Ref<ui::Text>& timerText, float seconds);
/// "2:05".
void DisplayTimePreAds(const Ref<ui::Text>& timerText, float seconds);

/// Where a point of the world, or of `currentCanvas` if one is given, is on the screen.
Vec2 ConvertToScreenPoint(Vec3 point, const ui::Canvas* currentCanvas = nullptr);
Vec2 ConvertScreenToCanvasPoint(Vec2 screenPoint, const ui::Canvas& currentCanvas);
Vec2 ConvertWorldSpaceToCanvasPoint(Vec3 point, const ui::Canvas* currentCanvas, const ui::Canvas& canvasTaget);

/// The index of the first item that equals `value`, or -1.
template <class T>
int FindIndexWithLinq(const std::vector<T>& list, const T& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace Utilities

/// The device's side of the facade; its ads are in game/monetization/Extensions.h.
namespace Extensions {

void Vibrate(int milliseconds);
/// For a catch.
inline void VibrateNormal() {
    Vibrate(50);
}
/// For a knockback.
inline void VibrateMedium() {
    Vibrate(100);
}

/// Whole minutes and seconds, "02:05".
std::string FormatTime(float seconds);
constexpr bool IsOnEditor() {
    return false;
}
constexpr bool IsTablet() {
    return false;
}

}  // namespace Extensions
}  // namespace game
