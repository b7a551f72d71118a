#pragma once

namespace game {
class EscapeTsunamiForBrainrotsManager;
}

namespace content::escape {

/// "Wave/<class>", for the five classes.
void RegisterWaveTemplates();
/// Gives the manager its wave table, the two ends of the lane and the roar.
void AddWaves(game::EscapeTsunamiForBrainrotsManager& manager);

}  // namespace content::escape
