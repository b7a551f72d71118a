/*
 * Turns amounts and times into label text, and maps points between world, screen and canvas. Each
 * time text goes through ClockFace, which cuts the seconds to a whole number and splits it, so
 * those functions differ mainly in layout. The canvas conversions chain: a point is brought to the
 * screen first and from there into the target canvas.
 */
#include "game/core/Utilities.h"

#include <fmt/core.h>

#include "engine/core/App.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

/// A time in whole units. What is over counts as zero.
struct ClockFace {
    explicit ClockFace(float time) : total(static_cast<int64_t>(std::max(time, 0.f))) {}

    // Members are initialised in the order of declaration, so the total has to come before what is
    // derived from it. 3725.9 seconds give 3725, 62, 1, 2 and 5.
    int64_t total;
    int64_t allMinutes = total / 60;
    int64_t hours = allMinutes / 60;
    int64_t minutes = allMinutes % 60;
    int64_t seconds = total % 60;
};

}  // namespace

std::string Utilities::Format(int64_t value) {
    // Largest unit first, because the first match wins: 2300000 becomes 2.3M and not 2300K.
    // Negative amounts match no unit and are written plain.
    constexpr std::pair<int64_t, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [unit, suffix] : kUnits) {
        if (value >= unit) return Format(static_cast<float>(value) / static_cast<float>(unit)) + suffix;
    }
    return std::to_string(value);
}

std::string Utilities::Format(float value) {
    // Rounded as it reads, with halves going up: 1.15 is 1.2 although the float lies just below it.
    const int64_t tenths = std::llround(std::abs(value) * 10);
    // The sign needs a nonzero rounded amount, so -0.04 reads 0 and not -0.
    std::string text = (value < 0 && tenths > 0 ? "-" : "") + std::to_string(tenths / 10);
    return tenths % 10 == 0 ? text : fmt::format("{}.{}", text, tenths % 10);
}

void Utilities::DisplayTime(const Ref<ui::Text>& timerText, float seconds, const std::string& prefix) {
    if (!timerText) return;
    const ClockFace time(seconds);
    const std::string hours = time.hours > 0 ? fmt::format("{:02}:", time.hours) : "";
    timerText->text = fmt::format("{} {}{:02}:{:02}", prefix, hours, time.minutes, time.seconds);
}

void Utilities::DisplayTimeHms(const Ref<ui::Text>& timerText, float seconds) {
    const ClockFace time(seconds);
    // Tests the time before it is cut to whole seconds, so 0.4 still reads 0h0m0s.
    if (timerText)
        timerText->text = seconds > 0 ? fmt::format("{}h{}m{}s", time.hours, time.minutes, time.seconds) : "0h0m";
}

void Utilities::DisplayTimePreAds(const Ref<ui::Text>& timerText, float seconds) {
    const ClockFace time(seconds);
    // Minutes are not wrapped at the hour: 3725 seconds read 62:05.
    if (timerText) timerText->text = fmt::format("{}:{:02}", time.allMinutes, time.seconds);
}

Vec2 Utilities::ConvertToScreenPoint(Vec3 point, const ui::Canvas* currentCanvas) {
    const Camera* camera = Camera::Main();
    // Points of a screen-mode canvas are screen coordinates already, so projecting them would move
    // them.
    const bool isOnScreenAlready = currentCanvas && currentCanvas->mode == ui::CanvasMode::Screen;
    return camera && !isOnScreenAlready ? camera->WorldToScreen(point) : point;
}

Vec2 Utilities::ConvertScreenToCanvasPoint(Vec2 screenPoint, const ui::Canvas& currentCanvas) {
    return ui::ScreenToLocal(currentCanvas.GetObject(), screenPoint);
}

Vec2 Utilities::ConvertWorldSpaceToCanvasPoint(Vec3 point, const ui::Canvas* currentCanvas,
                                               const ui::Canvas& canvasTaget) {
    return ConvertScreenToCanvasPoint(ConvertToScreenPoint(point, currentCanvas), canvasTaget);
}

void Extensions::Vibrate(int milliseconds) {
    App().onVibrate.Emit(milliseconds);
}

std::string Extensions::FormatTime(float seconds) {
    const ClockFace time(seconds);
    return fmt::format("{:02}:{:02}", time.allMinutes, time.seconds);
}

}  // namespace game
