#pragma once

namespace content {

inline constexpr const char* kPlayerPrefab = "Player";

/// The player's body, "Skin/<id>" and the warning circle.
void RegisterPlayerTemplates();

}  // namespace content
