/*
 * Imitates an ad network's life cycle with local UI. Initialize has to finish before Load does
 * anything; Load marks a format's slot as loaded, and Show opens a view from it. Outcomes of
 * initializing, loading and showing are emitted through Later, after the call has returned, while
 * clicks and closing emit directly. A full-screen ad also goes through SetFullScreen, which takes
 * over time and input until CloseFullScreen undoes it.
 */
#include "services/local/HouseAdNetwork.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "services/local/HouseAdView.h"

namespace services {
namespace {

constexpr float kWidestTablet = 1.65f;  ///< Width over height.
constexpr float kCanvasUnitsPerPoint = 2.08f;

}  // namespace

Handle HouseAdNetwork::Later(std::function<void()> report) {
    // Real time, because a full-screen ad holds game time still while its reports are due.
    return After(*this, 0, std::move(report), Clock::Real);
}

void HouseAdNetwork::Initialize() {
    if (_sdkKey.empty()) return ReportProblem("the ad network has no SDK key, so there will be no ads");
    Later([this] {
        _initialized = true;
        onInitialized.Emit();
    });
}

bool HouseAdNetwork::IsTablet() const {
    // A 2048 by 1536 screen is a tablet, as 2048 < 2534.4; a 1920 by 1080 one is not, as 1920 >
    // 1782. A screen that is taller than wide also passes.
    return App().screenSize.x < App().screenSize.y * kWidestTablet;
}

void HouseAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    Slot& slot = _slots[format];
    // A call that comes too early or during a running load is dropped without an event.
    if (!_initialized || slot.loading.IsRunning()) return;
    slot.adUnitId = adUnitId;
    slot.loading = Later([this, format, &slot] {
        // The flag is read when the load finishes, not when it starts. A failed load also clears
        // what an earlier one had left.
        slot.loaded = !failLoads[format];
        if (!slot.loaded) return events[format].loadFailed.Emit("NoFill");
        events[format].loaded.Emit();
    });
}

bool HouseAdNetwork::IsReady(AdFormat format) const {
    return _slots[format].loaded && !(IsFullScreen(format) && _fullScreen);
}

void HouseAdNetwork::Show(AdFormat format, std::optional<std::string> placement) {
    Slot& slot = _slots[format];
    if (slot.view) return;
    const bool canShow = IsReady(format) && !failDisplays[format];
    // Each attempt uses up a full-screen load, even one that fails, so the next needs a new Load.
    // Other formats stay loaded and can be shown again after Hide. This must follow IsReady, which
    // reads the flag.
    if (IsFullScreen(format)) slot.loaded = false;
    if (!canShow) {
        Later([this, format] { events[format].displayFailed.Emit("DisplayFailed"); });
        return;
    }
    OpenView(format);
    const AdImpression impression{.adUnitId = slot.adUnitId,
                                  .format = NameOf(format),
                                  .network = "House",
                                  .placement = std::move(placement),
                                  .revenuePrecision = "exact"};
    // The impression is captured by value, so a Load in the meantime cannot change the ad unit it
    // names.
    Later([this, format, impression] {
        events[format].displayed.Emit();
        events[format].paid.Emit(impression);
    });
}

void HouseAdNetwork::OpenView(AdFormat format) {
    Slot& slot = _slots[format];
    Object& root = Instantiate(Prefab(std::string("HouseAd/") + NameOf(format)));
    root.KeepAcrossScenes();
    auto& view = root.Require<HouseAdView>();
    slot.view = view;
    view.ShowPage(_nextPage++);
    view.adClick->onClick.Connect(*this, [this, format, &slot] {
        slot.view->TurnPage();
        events[format].clicked.Emit();
    });

    if (format == AdFormat::Banner) {
        // A width of 100 points becomes 208 canvas units, capped at the banner's full width.
        view.panel->sizeDelta.x = std::min(kBannerSize.x, _bannerWidth * kCanvasUnitsPerPoint);
    }
    if (format == AdFormat::Rewarded) view.StartCountdown(kRewardSeconds);
    if (IsFullScreen(format)) {
        view.adClose->onClick.Connect(*this, &HouseAdNetwork::CloseFullScreen);
        SetFullScreen(format);
    }
}

void HouseAdNetwork::Hide(AdFormat format) {
    // Emptying the slot first frees it for another Show, and makes a second Hide do nothing.
    const Ref<HouseAdView> view = std::exchange(_slots[format].view, nullptr);
    if (!view) return;
    view->SetActive(false);
    view->GetObject().Destroy();
}

// Runs from the close button or the captured keys, and needs a full-screen ad to be open. The
// reward is decided before Hide, while the view can still be asked; closing before the countdown
// ends gives none. The hidden event comes last, once time and input are released, so a listener
// can show another ad at once.
void HouseAdNetwork::CloseFullScreen() {
    const AdFormat format = *_fullScreen;
    if (_slots[format].view->IsRewardEarned()) events[format].rewarded.Emit();
    Hide(format);
    SetFullScreen(std::nullopt);
    events[format].hidden.Emit();
}

void HouseAdNetwork::SetFullScreen(std::optional<AdFormat> format) {
    _fullScreen = format;
    Time::SetHeld(format.has_value());
    ui::CancelAll();
    input::CaptureKeys(format ? [this] { CloseFullScreen(); } : std::function<void()>());
}

Rect HouseAdNetwork::MediumRectangleLayout() const {
    // The rectangle sits at the left edge, against the top, with y growing upward: at a scaled
    // size of 600 by 500 on a screen 1080 high, it spans (0, 580) to (600, 1080).
    const Vec2 size = kMediumRectangleSize * ui::ScreenScale();
    const float top = App().screenSize.y;
    return {{0, top - size.y}, {size.x, top}};
}

}  // namespace services
