#pragma once

#include <vector>

#include "engine/core/Sprite.h"
#include "engine/scene/Prefab.h"

namespace game {

using namespace engine;

enum class HardLevel { SuperSlow, Slow, Normal, Fast, TheFlash };

/// One class of wave.
struct WaveEntity {
    HardLevel level = HardLevel::SuperSlow;
    Sprite icon;
    std::string name;
    Prefab prefab;         ///< Its `TsunamiModel` must be of the same `level`, or its copies are never reused.
    float multiplier = 1;  ///< Of the base speed.
    float spawnRate = 1;   ///< Its weight among the classes.
};

struct WaveEscapeConfigs {
    float speedBase = 0;     ///< Units a second.
    float spawnPerTime = 0;  ///< Seconds from one wave to the next.
    std::vector<WaveEntity> waveConfigs;
};

/// One offer of the speed shop.
struct UpgradeSpeedEntity {
    float speedGain = 0;      ///< Its whole part is added to the speed number.
    float speedMultiply = 0;  ///< Added to the walking speed, in units a second.
    float costBase = 0;
    float costMultiply = 0;

    float CostAt(int speedNumber) const { return costBase * costMultiply * static_cast<float>(speedNumber); }
};

struct SpeedUpgradeEscapeModeConfigs {
    std::vector<UpgradeSpeedEntity> upgradeSpeeds;
};

}  // namespace game
