#pragma once

namespace content {

/// The home scene's screen: the logo, a card for each mode, and the loading screen that follows a choice.
void AddModeSelection();

}  // namespace content
