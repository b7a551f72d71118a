#pragma once

#include <array>

#include "engine/core/Color.h"
#include "game/core/GameMode.h"

namespace content {

/// How a mode is presented, on its card, while it loads and over its gates.
struct ModeLook {
    const char* title;
    const char* subtitle;
    const char* goal;
    engine::Color color;
    const char* emblem;               ///< An icon.
    const char* backdrop;             ///< The sprite behind the card's figures.
    std::array<const char*, 2> cast;  ///< The figures' models, the one in front last.
};

const ModeLook& LookOf(game::GameMode mode);

}  // namespace content
