#pragma once

#include "engine/core/Signal.h"
#include "game/core/Singleton.h"
#include "game/modes/escape/EscapeConfigs.h"
#include "game/modes/steal/StealModeManager.h"

namespace engine {
class AudioSource;
}

namespace game {

class BrainrotPool;
class TsunamiModel;

/// The manager of the escape mode: it sends the waves, has the pools refilled and keeps the speed that was bought.
class EscapeTsunamiForBrainrotsManager : public Singleton<EscapeTsunamiForBrainrotsManager, StealModeManager> {
public:
    EscapeTsunamiForBrainrotsManager() : Singleton(0) {}

    WaveEscapeConfigs waveConfigs;  ///< An empty table gives no waves.
    Ref<Object> waveStartPos, waveEndPos;
    std::vector<Ref<TsunamiModel>> waveObjs;  ///< Every wave made so far; the inactive ones wait to be reused.
    Ref<AudioSource> tsunamiAudioSource;

    std::vector<Ref<BrainrotPool>> brainrotPools;  ///< In order of rarity.
    /// Asks the pools of that rarity for one new brainrot each.
    Signal<RarityBrainRoot> onNewSpawn;

    SpeedUpgradeEscapeModeConfigs upgradeConfigs;
    Ref<ui::Text> txtSpeed;
    Ref<Object> shopPos;
    AudioClip triggerUpgradeAreaSound;

    /// The speed number, from 1. It sets the prices; `PlayerSpeedBonus` is what the player feels.
    static int PlayerUpgradeSpeedNbr();
    float PlayerSpeedBonus() const override { return _playerSpeedBonus; }
    /// Adds to both, for good.
    void UpdatePlayerUpgradeSpeedNbr(int value, float speedBonus);
    /// Guides a player who has never bought speed, and now can, to the shop.
    void MoveToUpradeShop();
    void PlayTriggerAreaSound() const;

    /// One of a pair of pools: the first pair below a speed of 20, and the next for every 10 more, up to the fourth.
    Object* HuntingGround(float thiefSpeed) const override;
    void OnBrainrotPlaced(RarityBrainRoot rarity) override { onNewSpawn.Emit(rarity); }
    void OnBrainrotLost(RarityBrainRoot rarity) override { onNewSpawn.Emit(rarity); }
    void OnCoinsCollected() override { MoveToUpradeShop(); }

protected:
    void OnCreate() override;
    void Start() override;
    Object* NearestBrainrot(Vec3 from) const override;

private:
    Routine SendWaves();
    HardLevel GetRandomLevelBySpawnRate() const;
    const WaveEntity& GetWaveConfigs(HardLevel level) const;
    TsunamiModel& GetPool(HardLevel level);

    void ReadSpeed();
    Routine GuideToShop();

    float _playerSpeedBonus = 0;
};

}  // namespace game
