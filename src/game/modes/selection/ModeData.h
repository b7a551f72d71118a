#pragma once

namespace game {

/// Makes the selected mode's balance, base and collection the live ones. A find map has none of its own, and runs on
/// those that were live before. Save the scene first: afterwards it no longer owns the data.
void ApplySelectedMode();

}  // namespace game
