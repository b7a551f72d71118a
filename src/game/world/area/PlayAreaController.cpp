/*
 * Keeps the play area stocked with brainrots. In the mode that `Start` tests for, it drops a first
 * batch, tops the floor up at intervals and runs two countdowns that each drop one of a set
 * rarity. The announced weather is turned into `_typeMode`, which sways the variant and the chance
 * of burning. Both the random and the guaranteed path end in `Drop`, which picks the place, takes
 * an object from the pool and initialises it.
 */
#include "game/world/area/PlayAreaController.h"

#include "engine/core/Random.h"
#include "game/core/GameModeManager.h"
#include "game/core/GameSingleton.h"
#include "game/core/Utilities.h"
#include "game/world/Nearest.h"
#include "game/world/area/EnvironmentSignal.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/brainrot/BrainRootRolls.h"

namespace game {
namespace {

constexpr float kRefillSeconds = 10;
constexpr float kDropHeight = 7;
constexpr float kVariantChance = 0.5f;
constexpr float kFireChance = 0.05f;
constexpr const char* guaranteedLegendaryText = "Guaranteed Legendary in";
constexpr const char* guaranteedMythicText = "Guaranteed Mythic in";

Vec3 RandomBetween(Vec3 a, Vec3 b, float height) {
    // The corners may come in either order, so each axis is sorted first; their own heights are
    // ignored.
    const float x = Rng().Float(std::min(a.x, b.x), std::max(a.x, b.x));
    const float z = Rng().Float(std::min(a.z, b.z), std::max(a.z, b.z));
    return {x, height, z};
}

TypeMode ModeOf(EnvironmentState environment) {
    if (environment == EnvironmentState::Fire) return TypeMode::Fire;
    if (environment == EnvironmentState::Music) return TypeMode::Rainbow;
    // Day and Night both end up as Normal.
    return environment == EnvironmentState::Snow ? TypeMode::Frozen : TypeMode::Normal;
}

BrainRootSource VariantOf(TypeMode mode) {
    if (mode == TypeMode::Frozen) return BrainRootSource::Diamond;
    // Modes and variants do not pair up by name: Fire gives Rainbow, while Rainbow gives Gold.
    if (mode == TypeMode::Fire) return BrainRootSource::Rainbow;
    return mode == TypeMode::Rainbow ? BrainRootSource::Gold : BrainRootSource::Galaxy;
}

}  // namespace

void PlayAreaController::Start() {
    if (GameModeManager::Instance()->IsDontWeakMode()) {
        SpawnBrainRoot(amountBrainRoot);
        // The floor's children are counted anew at each refill. If there are more than `kStock`,
        // the amount is negative and the spawn loop does not run.
        Repeat(kRefillSeconds, kRefillSeconds,
               [this] { SpawnBrainRoot(kStock - static_cast<int>(floor->Children().size())); });
        StartGuarantee(RarityBrainRoot::LEGENDARY, _timeSpawnLegendary, _tmpTextForSpawnLegendary,
                       guaranteedLegendaryText);
        StartGuarantee(RarityBrainRoot::MYTHIC, _timeSpawnMythic, _tmpTextForSpawnMythic, guaranteedMythicText);
    }
    GameSingleton::Instance()->playAreaController = this;
    EnvironmentSignal::CurrentEnvironment().Observe(*this, [this](EnvironmentState now) { _typeMode = ModeOf(now); });
}

void PlayAreaController::StartGuarantee(RarityBrainRoot rarity, int seconds, Ref<ui::Text> label, const char* prefix) {
    // A negative time switches the guarantee off, and its label is left untouched.
    if (seconds < 0) return;
    Utilities::DisplayTime(label, static_cast<float>(seconds), prefix);
    // The closure owns its countdown, hence `mutable`, so the two guarantees do not disturb each
    // other. With 3 seconds the label goes 3, 2, 1, 0, and the fourth tick drops one and shows 3
    // again.
    Repeat(1, 1, [=, this, left = seconds]() mutable {
        if (--left < 0) {
            left = seconds;
            SpawnBrainrotByRare(rarity);
        }
        Utilities::DisplayTime(label, static_cast<float>(left), prefix);
    });
}

BrainRootSource PlayAreaController::GetSourceByMode() const {
    return Rng().Value() <= kVariantChance ? VariantOf(_typeMode) : BrainRootSource::Normal;
}

const BrainRootConfig* PlayAreaController::GenerateBrainRoot() const {
    // Of the variants only Rainbow counts here, and it comes up only in Fire mode, in about half
    // the rolls. Diamond, Gold and Galaxy fall back to Normal.
    const bool rainbow = GetSourceByMode() == BrainRootSource::Rainbow;
    return RollKind(rainbow ? BrainRootSource::Rainbow : BrainRootSource::Normal, RollRarity(_brainRootTiers));
}

void PlayAreaController::SpawnBrainRoot(int amount) {
    for (int i = 0; i < amount; ++i) {
        const BrainRootConfig* config = GenerateBrainRoot();
        Drop(config, _typeMode == TypeMode::Fire && Rng().Value() <= kFireChance);
    }
}

void PlayAreaController::SpawnBrainrotByRare(RarityBrainRoot rarity) {
    // Unlike the random drops, this one uses whatever variant was rolled, and it never burns.
    Drop(RollKind(GetSourceByMode(), rarity), false);
}

void PlayAreaController::Drop(const BrainRootConfig* config, bool burning) {
    // A roll that finds no kind drops nothing.
    if (!config) return;
    const Vec3 place = RandomBetween(pointA->LocalPosition(), pointB->LocalPosition(), kDropHeight);
    const Quat facing = Euler(0, static_cast<float>(Rng().Int(0, 359)), 0);
    // The markers' local coordinates are read as positions in the floor's space, so the point is
    // converted to world space here.
    BrainRootController& brainrot = TakeFromPool(*config, {floor.Get(), floor->ToWorld(place), facing});
    // Set for every drop, false included, so that a reused object does not go on burning from an
    // earlier use.
    brainrot.SetFireMutation(burning);
    brainrot.Init(*config, BrainRootSpawnType::PlayArea);
}

BrainRootController* PlayAreaController::GetNearestTutorialBrainRoot(Vec3 fromPos) const {
    const Object* nearest = Nearest(floor->Children(), fromPos, [](const Object& child) {
        // Children without the component are skipped, so other objects may share the floor.
        const auto* brainrot = child.Get<BrainRootController>();
        return brainrot && brainrot->Config().RarityBrainRoot == RarityBrainRoot::COMMON;
    });
    return nearest ? nearest->Get<BrainRootController>() : nullptr;
}

Vec3 AreaMarker::RandomPoint(float height) const {
    return RandomBetween(APosition(), BPosition(), height);
}

void WayPoint::OnCreate() {
    GameSingleton::Instance()->WayPoint = this;
}

void BossAreaSleep::OnCreate() {
    GameSingleton::Instance()->BossAreaSleep = this;
}

}  // namespace game
