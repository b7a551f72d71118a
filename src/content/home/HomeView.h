#pragma once

namespace content {

/// Of the main canvas: over the controls and the mode cards, under the popups.
inline constexpr int kMainCanvasOrder = 10;

/// The templates of the button bar and of the flying coin.
void RegisterHomeView();

/// Gives the scene being built its main canvas, the controller that loads the button bar onto it, and the coin sprays.
void AddHomeView();

}  // namespace content
