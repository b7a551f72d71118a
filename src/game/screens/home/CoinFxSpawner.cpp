/*
 * Sprays pooled coins from one point of the screen to another. SpawnCoins turns both pixel
 * positions into canvas points once, then spawns the coins and starts a CoinCollectFx on each.
 * From there every coin runs by itself: its routine scatters it, flies it to the goal and returns
 * it to the pool.
 */
#include "game/screens/home/CoinFxSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Utilities.h"

namespace game {
namespace {

constexpr float kScatterRadius = 200;
constexpr float kArrivalDistance = 5;

}  // namespace

void CoinCollectFx::Play(Vec2 anchoredPosStart, Vec2 anchoredPosEnd, float scatterRadius, float scatterDuration,
                         float flySpeed) {
    icon->sprite = CurrencyOfMode(currency);
    currentRect->anchoredPosition = anchoredPosStart;
    // Each coin draws its own point in the circle, which spreads the spray although all start
    // together.
    const Vec2 scatterPos = anchoredPosStart + Rng().InsideUnitCircle() * scatterRadius;
    _flight.Replace(StartRoutine(ScatterThenFly(scatterPos, anchoredPosEnd, scatterDuration, flySpeed)));
}

Routine CoinCollectFx::ScatterThenFly(Vec2 scatterPos, Vec2 endPos, float scatterDuration, float flySpeed) {
    Vec2& position = currentRect->anchoredPosition;
    const Vec2 startPos = position;
    for (float elapsed = 0; elapsed < scatterDuration;) {
        elapsed += Time::Delta();
        position = Lerp(startPos, scatterPos, elapsed / scatterDuration);
        co_await NextFrame();
    }
    // The last step can run past the duration, and a duration of zero skips the loop, so the exact
    // point is set here before the flight.
    position = scatterPos;
    while (Length(endPos - position) > kArrivalDistance) {
        position = MoveTowards(position, endPos, flySpeed * Time::RealDelta());
        co_await NextFrame();
    }
    position = endPos;
    pool::Despawn(GetObject());
}

void CoinFxSpawner::OnCreate() {
    Singleton::OnCreate();
    // Only the object that became the instance looks up its canvas.
    if (IsInstance() && !currentCanvas) currentCanvas = rectParents->GetInParents<ui::Canvas>();
}

void CoinFxSpawner::SpawnCoins(Vec2 scenePosStart, Vec2 scenePosEnd) {
    if (!coinPrefab) return log::Error("[CoinFxSpawner] Coin Prefab is NULL");
    const Vec2 start = Utilities::ConvertScreenToCanvasPoint(scenePosStart, *currentCanvas);
    const Vec2 end = Utilities::ConvertScreenToCanvasPoint(scenePosEnd, *currentCanvas);
    for (int i = 0; i < coinCount; ++i) {
        Object& coin = pool::Spawn(coinPrefab, {.parent = rectParents.Get()});
        if (auto* effect = coin.Get<CoinCollectFx>()) {
            effect->Play(start, end, kScatterRadius, scatterDuration, flySpeed);
        } else {
            log::Error("[CoinFxSpawner] Coin prefab missing CoinCollectFx");
            // Without the effect no routine would ever return this coin to the pool, so it goes
            // back at once.
            pool::Despawn(coin);
        }
    }
}

}  // namespace game
