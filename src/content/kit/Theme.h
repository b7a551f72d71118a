#pragma once

#include "engine/core/Color.h"

namespace content::kit {

using namespace engine;

inline constexpr Color kGreen = Color::Hex(0x5fdc3a);   ///< Confirms.
inline constexpr Color kYellow = Color::Hex(0xffc928);  ///< Costs coins.
inline constexpr Color kBlue = Color::Hex(0x35b2ff);    ///< Costs an ad.
inline constexpr Color kRed = Color::Hex(0xff4d57);     ///< Closes.
inline constexpr Color kOrange = Color::Hex(0xff9330);
inline constexpr Color kPurple = Color::Hex(0xab6bff);
inline constexpr Color kPink = Color::Hex(0xff6fb8);
inline constexpr Color kTeal = Color::Hex(0x2fdcc4);
inline constexpr Color kGrey = Color::Hex(0xaab3cc);

inline constexpr Color kInk = Color::Hex(0x1b1740);    ///< Outlines, and see-through plates over the game.
inline constexpr Color kPanel = Color::Hex(0x5b7cfa);  ///< The body of a popup.
inline constexpr Color kCard = Color::Hex(0x9dc0ff);   ///< A cell on a panel.
inline constexpr Color kGoldText = Color::Hex(0xffe45c);
inline constexpr Color kGreenText = Color::Hex(0x9dff6e);
inline constexpr Color kSoftText = Color::Hex(0xdbe6ff);

/// Text sizes, in canvas units.
inline constexpr float kTitleSize = 72;
inline constexpr float kLargeSize = 56;
inline constexpr float kBodySize = 44;
inline constexpr float kSmallSize = 32;

}  // namespace content::kit
