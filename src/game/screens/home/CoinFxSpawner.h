#pragma once

#include "engine/scene/Prefab.h"
#include "game/core/Singleton.h"
#include "game/screens/home/DisplayCoins.h"

namespace game {

/// One pooled coin of a spray: it scatters in game time, then flies to its goal in real time.
class CoinCollectFx : public Component {
public:
    Ref<ui::Image> icon;
    CurrencySprites currency;
    Ref<ui::RectTransform> currentRect;

    /// Points and lengths are canvas units.
    void Play(Vec2 anchoredPosStart, Vec2 anchoredPosEnd, float scatterRadius, float scatterDuration, float flySpeed);

private:
    Routine ScatterThenFly(Vec2 scatterPos, Vec2 endPos, float scatterDuration, float flySpeed);

    Handle _flight;
};

/// Throws sprays of coins across the screen.
class CoinFxSpawner : public Singleton<CoinFxSpawner> {
public:
    Prefab coinPrefab;  ///< Carries a `CoinCollectFx`.
    Ref<Object> rectParents;
    Ref<ui::Canvas> currentCanvas;  ///< When empty, the canvas that `rectParents` is on.
    int coinCount = 10;
    float scatterDuration = 0.2f;
    float flySpeed = 10;  ///< Canvas units a second.

    /// Both points are pixels.
    void SpawnCoins(Vec2 scenePosStart, Vec2 scenePosEnd);

protected:
    void OnCreate() override;
};

}  // namespace game
