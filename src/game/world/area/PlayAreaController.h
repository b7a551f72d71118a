#pragma once

#include "game/data/BrainRootConfig.h"
#include "game/world/Fwd.h"

namespace game {

/// What the weather makes of new brainrots.
enum class TypeMode { Normal, Frozen, Fire, Rainbow };

/// In the main mode, keeps a rectangle stocked with free brainrots and adds a legendary and a mythic one on two
/// countdowns. In every mode it is the parent of the brainrots that the player drops.
class PlayAreaController : public Component {
public:
    static constexpr int kStock = 30;  ///< What a refill brings the floor up to.

    int amountBrainRoot = 0;      ///< At the start.
    Ref<Object> pointA, pointB;   ///< Opposite corners, in the floor's space.
    Ref<Object> floor;            ///< The parent of the stock.
    int _timeSpawnLegendary = 0;  ///< Seconds.
    int _timeSpawnMythic = 0;
    Ref<ui::Text> _tmpTextForSpawnLegendary, _tmpTextForSpawnMythic;
    std::array<float, kRarityCount> _brainRootTiers = kRarityWeights;

    void SpawnBrainRoot(int amount);
    /// The only source of gold, diamond and galaxy brainrots in the area.
    void SpawnBrainrotByRare(RarityBrainRoot rarity);
    /// The nearest common brainrot of the stock, or null.
    BrainRootController* GetNearestTutorialBrainRoot(Vec3 fromPos) const;

protected:
    void Start() override;

private:
    void StartGuarantee(RarityBrainRoot rarity, int seconds, Ref<ui::Text> label, const char* prefix);
    BrainRootSource GetSourceByMode() const;
    /// A kind for the stock: normal, or in the fire half of the time rainbow.
    const BrainRootConfig* GenerateBrainRoot() const;
    void Drop(const BrainRootConfig* config, bool burning);

    TypeMode _typeMode = TypeMode::Normal;
};

/// A rectangle on the ground, between two opposite corners.
class AreaMarker : public Component {
public:
    Ref<Object> aPosition, bPosition;

    Vec3 APosition() const { return aPosition->Position(); }
    Vec3 BPosition() const { return bPosition->Position(); }
    /// Anywhere within it, at this height.
    Vec3 RandomPoint(float height) const;
};

/// Where the rivals patrol.
class WayPoint : public AreaMarker {
protected:
    void OnCreate() override;
};

/// Where the boss lies down.
class BossAreaSleep : public AreaMarker {
protected:
    void OnCreate() override;
};

}  // namespace game
