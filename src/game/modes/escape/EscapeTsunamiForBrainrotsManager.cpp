/*
 * Sends the waves of the escape mode and keeps the speed that was bought. A routine begun in Start
 * picks a class by weight, takes an idle wave object or makes one, sets it off and waits. The
 * speed lives in two preferences, a number that sets prices and a bonus for walking; ReadSpeed
 * refreshes the cached bonus and the label, so it has to follow each change. Collected coins
 * trigger the check that may point a beginner to the shop.
 */
#include "game/modes/escape/EscapeTsunamiForBrainrotsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/modes/escape/BrainrotPool.h"
#include "game/modes/escape/TsunamiModel.h"
#include "game/world/GameController.h"
#include "game/world/Nearest.h"

namespace game {
namespace {

constexpr const char* kSpeedNumberKey = "PLAYER_UPGRADE_SPEED_NBR";
constexpr const char* kSpeedBonusKey = "PLAYER_SPEED_BONUS";
constexpr int kFirstSpeedNumber = 1;
// Far beyond what play reaches; they keep a damaged preference from overflowing prices and moves.
constexpr int kHighestSpeedNumber = 1'000'000;
constexpr float kHighestSpeedBonus = 10'000;
constexpr float kShopGuideDelay = 2;

}  // namespace

void EscapeTsunamiForBrainrotsManager::OnCreate() {
    Singleton::OnCreate();
    // Written only when the key is absent, so speed bought in an earlier run is kept.
    if (!Preferences::HasKey(kSpeedNumberKey)) Preferences::SetInt(kSpeedNumberKey, kFirstSpeedNumber);
    if (!Preferences::HasKey(kSpeedBonusKey)) Preferences::SetFloat(kSpeedBonusKey, 0);
}

void EscapeTsunamiForBrainrotsManager::Start() {
    ReadSpeed();
    StartRoutine(SendWaves());
    StealModeManager::Start();
}

Routine EscapeTsunamiForBrainrotsManager::SendWaves() {
    while (!waveConfigs.waveConfigs.empty()) {
        const WaveEntity& entry = GetWaveConfigs(GetRandomLevelBySpawnRate());
        TsunamiModel& wave = GetPool(entry.level);
        // Being active is also the mark of being in use: GetPool could hand out an inactive wave a
        // second time.
        wave.SetActive(true);
        // A base speed of 10 and a multiplier of 1.5 send the wave off at 15 units a second.
        wave.Initializing(entry, waveConfigs.speedBase * entry.multiplier, waveStartPos, waveEndPos);
        if (tsunamiAudioSource && !Sounds().EffectsMuted()) tsunamiAudioSource->Play();
        co_await Seconds(waveConfigs.spawnPerTime);
    }
}

HardLevel EscapeTsunamiForBrainrotsManager::GetRandomLevelBySpawnRate() const {
    std::vector<float> rates;
    for (const WaveEntity& entry : waveConfigs.waveConfigs) rates.push_back(entry.spawnRate);
    // The rates stand in the order of the table, so the drawn index fits it directly. The table
    // must not be empty, which the loop in SendWaves sees to.
    return waveConfigs.waveConfigs[Rng().Weighted(rates)].level;
}

const WaveEntity& EscapeTsunamiForBrainrotsManager::GetWaveConfigs(HardLevel level) const {
    // The level must be in the table, since the result of the search is used unchecked. If two
    // entries share a level, the first one serves both.
    return *std::ranges::find(waveConfigs.waveConfigs, level, &WaveEntity::level);
}

TsunamiModel& EscapeTsunamiForBrainrotsManager::GetPool(HardLevel level) {
    for (const Ref<TsunamiModel>& wave : waveObjs) {
        if (!wave->IsActive() && wave->level == level) return *wave;
    }
    // Runs only when each wave of this level is still under way, so the list grows to the greatest
    // number that were out at once.
    return *waveObjs.emplace_back(Instantiate(GetWaveConfigs(level).prefab).Require<TsunamiModel>());
}

Object* EscapeTsunamiForBrainrotsManager::NearestBrainrot(Vec3 from) const {
    std::vector<Object*> brainrots;
    for (const Ref<BrainrotPool>& pool : brainrotPools) {
        std::ranges::copy(pool->GetObject().Children(), std::back_inserter(brainrots));
    }
    return Nearest(brainrots, from, [](const Object&) { return true; });
}

int EscapeTsunamiForBrainrotsManager::PlayerUpgradeSpeedNbr() {
    // A stored 0 or negative number reads as 1, which keeps prices from dropping to nothing.
    return std::clamp(Preferences::GetInt(kSpeedNumberKey), kFirstSpeedNumber, kHighestSpeedNumber);
}

void EscapeTsunamiForBrainrotsManager::UpdatePlayerUpgradeSpeedNbr(int value, float speedBonus) {
    // Both values are stored before ReadSpeed, which takes them from the preferences and not from
    // the arguments.
    Preferences::SetInt(kSpeedNumberKey, PlayerUpgradeSpeedNbr() + value);
    Preferences::SetFloat(kSpeedBonusKey, Preferences::GetFloat(kSpeedBonusKey) + speedBonus);
    ReadSpeed();
}

void EscapeTsunamiForBrainrotsManager::ReadSpeed() {
    _playerSpeedBonus = std::clamp(Preferences::GetFloat(kSpeedBonusKey), 0.f, kHighestSpeedBonus);
    if (txtSpeed) txtSpeed->text = fmt::format("Speed:{}", PlayerUpgradeSpeedNbr());
    log::Info("Current Speed:{}", _playerSpeedBonus);
}

void EscapeTsunamiForBrainrotsManager::MoveToUpradeShop() {
    const int number = PlayerUpgradeSpeedNbr();
    // A number above 1 means that speed has been bought before.
    if (number > kFirstSpeedNumber) return;
    const auto affordable = [number](const UpgradeSpeedEntity& offer) {
        return GameController::Instance()->coins >= offer.CostAt(number);
    };
    if (std::ranges::any_of(upgradeConfigs.upgradeSpeeds, affordable)) StartGuide(GuideToShop());
}

Routine EscapeTsunamiForBrainrotsManager::GuideToShop() {
    co_await Seconds(kShopGuideDelay);
    PointAt(shopPos.Get());
}

void EscapeTsunamiForBrainrotsManager::PlayTriggerAreaSound() const {
    Sounds().PlaySound(triggerUpgradeAreaSound);
}

Object* EscapeTsunamiForBrainrotsManager::HuntingGround(float thiefSpeed) const {
    // A speed of 25 gives 2 after the cast, 1 after the subtraction, and so the pools 2 and 3.
    // From 50 on it stays at 6 and 7.
    const size_t first = 2 * std::clamp(static_cast<int>(thiefSpeed / 10) - 1, 0, 3);
    // A pair counts only if both of its pools exist; otherwise the result is null.
    return first + 1 < brainrotPools.size() ? &brainrotPools[first + Rng().Index(2)]->GetObject() : nullptr;
}

}  // namespace game
