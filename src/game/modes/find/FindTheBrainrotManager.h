#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/Singleton.h"
#include "game/modes/ModeManager.h"
#include "game/modes/find/BoosterType.h"
#include "game/modes/find/BrainrotPrefs.h"

namespace game {

class QuestNPC;

/// Pairs a lucky-box popup with the box that opened it.
enum class GachaBoxType { Box1, Box2, Box3, Box4, Box5, Box6 };

struct RarityWeight {
    RarityBrainRoot rarity = RarityBrainRoot::COMMON;
    int weight = 0;
};

/// The manager of a find map. It lays the brainrots out (FindLayout.cpp), runs map 1's conveyor (FindConveyor.cpp),
/// keeps the collection and the gacha boxes' cooldown, and carries the events between the screens and the player.
class FindTheBrainrotManager : public Singleton<FindTheBrainrotManager, ModeManager> {
public:
    using Configs = std::vector<const BrainRootConfig*>;

    int mapIdx = 1;
    std::vector<const std::vector<BrainRootConfig>*> allBrainrotDatas;  ///< The tables that it draws from.
    std::vector<Ref<Object>> specialPos;                                ///< The markers.
    std::vector<Ref<QuestNPC>> npcs;                                    ///< Their prizes are kept off the map.
    Ref<Object> pointA, pointB;                                         ///< The conveyor's start and end.
    float moveDuration = 5;                                             ///< Seconds from one to the other.
    float spawnInterval = 3;
    float gachaCooldownTime = 10;  ///< Real seconds.
    std::vector<RarityWeight> rarityWeights;
    AudioClip findSound, collectCoinSound, starEffectSound;
    int allBrainrot = 0;  ///< How many kinds there are to find.

    Signal<BoosterType, bool> OnUsingBoost;  ///< A booster begins or ends.
    Signal<Ref<Object>> OnTeleport;
    Signal<> OnRespawn;
    Signal<GachaBoxType, bool> OnOpenGacha;  ///< With whether the opening is a lucky one.
    Signal<float> OnGachaCooldownTick;       ///< Seconds left.
    Signal<bool> OnGachaCooldownStateChanged;

    /// Adds a kind to the collection, and tells `callback` whether it was new.
    void OnCollect(const BrainRootConfig& config, const std::function<void(bool)>& callback);
    bool IsCollected(const BrainRootConfig& config) const { return _brainrotData.IsCollected(config); }
    /// How many kinds have been found.
    int BrainrotCollected() const { return static_cast<int>(_brainrotData.collection.size()); }
    /// Points the guide line at the nearest brainrot without a tick.
    void AutoFind();

    /// Rebuilds the map's saved layout, or draws and saves one.
    void SetMap(int mapId);
    /// Those on the markers in placing order, then those made for the conveyor, which may be inactive.
    const std::vector<Ref<BrainRootController>>& BrainrotFullInMap() const { return _brainrotFullInMap; }
    /// The kinds that stand on no marker, and on map 1 ride the conveyor.
    const Configs& NormalSpawnConfigs() const { return _normalSpawnConfigs; }
    /// One of those by `rarityWeights`; null when there is none.
    const BrainRootConfig* GetRandomConfig() const;
    /// Fills `specialPos` with every "Main" under `root` whose first child is "Rotate".
    void FindSpecialPosRecursive(Object* root);

    bool IsGachaCoolingDown() const { return _isGachaCoolingDown; }
    float GachaRemainTime() const { return _gachaRemainTime; }
    /// Starts one more loop of free gifts.
    void ShowFreeGift();

    void PlayFindSoundBrainzot() const;
    void PlayCollectCoin() const;
    void PlayStarEffectSound() const;

    bool MarksAsFound(const BrainRootConfig& config) const override { return IsCollected(config); }
    void OnPlayerStart(ThirdPersonController& player) override;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    int KindsCollected() const override { return BrainrotCollected(); }

private:
    /// An item on the conveyor.
    struct BrainrotMoveData {
        Ref<Object> transform;
        Vec3 end{};
        float duration = 0;
        float distance = 0;
    };

    /// Returns the configs for the markers, and leaves the others in `_normalSpawnConfigs`.
    Configs BuildSpecialConfigsByMap();
    void SpawnOnMarkers(const Configs& specialConfigs);
    void SpawnSaved(const BrainrotSpawnMapData& layout);
    BrainRootController& CreateBrainrot(const BrainRootConfig& config, Vec3 position, Quat rotation);
    Object* NearestBrainrot(Vec3 from, const std::function<bool(const BrainRootController&)>& isFound) const;
    RarityBrainRoot GetRandomRarity() const;
    Routine IEShowFreeGift();
    Routine CoolGachaDown();

    bool HasConveyor() const { return mapIdx == 1 && pointA && pointB; }
    Routine RunConveyor();
    void FillConveyor();
    /// Puts an item on the conveyor, that share of the way along.
    void SpawnBrainrot(float share);
    const BrainRootConfig* GetRandomConfigPreferOwned() const;
    BrainRootController& GetFromPool(const BrainRootConfig& config);

    Configs _allConfigs, _normalSpawnConfigs;
    std::vector<Ref<BrainRootController>> _brainrotFullInMap, _brainrotPool;
    std::vector<BrainrotMoveData> _movingBrainrots;
    BrainrotFindModel _brainrotData;
    std::vector<BrainrotSpawnMapData> _spawnDatas;
    Handle _conveyor;
    bool _isGachaCoolingDown = false;
    float _gachaRemainTime = 0;
};

}  // namespace game
