#pragma once

namespace content {

inline constexpr const char* kPlayerPrefab = "Player";
inline constexpr float kPlayerGravity = 90;  ///< Units/s².

/// The player's body, "Skin/<id>" and the warning circle.
void RegisterPlayerTemplates();

}  // namespace content
