#pragma once

namespace content {

struct GameOptions;

/// Chooses the run's outside services and creates the managers that drive them, which last for the whole run.
void StartMonetization(const GameOptions& options);

/// The templates "HouseAd/<format>".
void RegisterHouseAds();
/// The templates "ConsentForm", "CheatPanel" and "DebugConsole".
void RegisterServiceScreens();

/// Sorting orders above every popup, from the back.
inline constexpr int kToolOrder = 40000;
inline constexpr int kPanelAdOrder = 40010;
inline constexpr int kFullScreenAdOrder = 40020;
inline constexpr int kConsentOrder = 40030;

}  // namespace content
