/*
 * Starts a find map and keeps its shared state: the collection, the hints, the free gifts and the
 * gacha cooldown. `OnCreate` loads what was saved, then `Start` gathers the configs, builds the
 * prize pools, lays out the map and fills the conveyor, each step using the one before. After that
 * the work is driven by signals and by routines that wait in game time or real time.
 */
#include "game/modes/find/FindTheBrainrotManager.h"

#include "engine/audio/SoundManager.h"
#include "game/modes/find/QuestNPC.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/monetization/MonetizeManager.h"
#include "game/screens/find/FreeGiftPopup.h"
#include "game/world/Nearest.h"
#include "game/world/player/ThirdPersonController.h"
#include "game/world/tutorial/TutorialController.h"

namespace game {
namespace {

constexpr float kFirstHintSeconds = 5;

}  // namespace

void FindTheBrainrotManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate manager loads nothing.
    if (!IsInstance()) return;
    _brainrotData = BrainrotPrefs::Load();
    _spawnDatas = BrainrotSpawnPrefs::Load();
}

void FindTheBrainrotManager::Start() {
    for (const auto* table : allBrainrotDatas) {
        if (!table) continue;
        // Pointers into the tables, which must therefore not grow or move while the map runs.
        for (const BrainRootConfig& config : *table) _allConfigs.push_back(&config);
    }
    allBrainrot += static_cast<int>(_allConfigs.size());
    // The layout depends on the prizes, and their owners may start later than this.
    for (const Ref<QuestNPC>& npc : npcs) {
        if (npc) npc->BuildBrainrotPoolFromEntries();
    }
    SetMap(mapIdx);

    ShowFreeGift();
    // These hints pass over kinds in the collection, whereas `AutoFind` passes over brainrots that
    // show a tick.
    StartRoutine(Guide(kFirstHintSeconds, [this](Vec3 from) {
        return NearestBrainrot(from, [this](const BrainRootController& each) { return IsCollected(each.Config()); });
    }));
    OnOpenGacha.Connect(*this, [this](GachaBoxType, bool) {
        // The boxes share one cooldown, and an opening while it runs does not restart it.
        if (!_isGachaCoolingDown) StartRoutine(CoolGachaDown());
    });
    FillConveyor();
    if (const auto monetize = MonetizeManager::Instance()) monetize->StartInterScript();
}

void FindTheBrainrotManager::OnPlayerStart(ThirdPersonController& player) {
    OnRespawn.Connect(player, &ThirdPersonController::ReSpawn);
    OnTeleport.Connect(player, [&player](const Ref<Object>& telePos) { player.Teleport(*telePos); });
    OnUsingBoost.Connect(player, &ThirdPersonController::OnUsingBoost);
}

void FindTheBrainrotManager::OnCollect(const BrainRootConfig& config, const std::function<void(bool)>& callback) {
    _brainrotData.AddIfNotExists(config, [&](bool added) {
        // Written before the caller hears of it, and not at all for a kind that was already there.
        if (added) BrainrotPrefs::Save(_brainrotData);
        callback(added);
    });
}

Object* FindTheBrainrotManager::NearestBrainrot(Vec3 from,
                                                const std::function<bool(const BrainRootController&)>& isFound) const {
    const auto nearest = Nearest(_brainrotFullInMap, from,
                                 [&](const BrainRootController& each) { return each.IsActive() && !isFound(each); });
    return nearest ? &nearest->GetObject() : nullptr;
}

void FindTheBrainrotManager::AutoFind() {
    if (_tutorial->player) PointAt(NearestBrainrot(_tutorial->player->Position(), &BrainRootController::IsTickShow));
}

void FindTheBrainrotManager::ShowFreeGift() {
    StartRoutine(IEShowFreeGift());
}

Routine FindTheBrainrotManager::IEShowFreeGift() {
    // A period of no time would pass while the popup holds the game still, and leave no moment to play.
    const auto period = static_cast<float>(FireBaseHandle::Switches().time_show_free_gift_popup_find_mode);
    // The period is read once per loop. If the popup does not open, the next try comes a full
    // period later.
    while (period > 0) {
        co_await Seconds(period);
        if (auto* popup = OpenPopup<FreeGiftPopup>()) popup->UpdateContent({});
    }
}

Routine FindTheBrainrotManager::CoolGachaDown() {
    // State is set before each signal, so that a listener who asks the manager gets the new
    // values. A cooldown of 3 sends true, ticks 3, 2, 1 and 0, then false; one of 0 ends without
    // waiting.
    _isGachaCoolingDown = true;
    _gachaRemainTime = gachaCooldownTime;
    OnGachaCooldownStateChanged.Emit(true);
    OnGachaCooldownTick.Emit(_gachaRemainTime);
    while (_gachaRemainTime > 0) {
        co_await RealSeconds(1);
        OnGachaCooldownTick.Emit(--_gachaRemainTime);
    }
    _isGachaCoolingDown = false;
    // A cooldown with a fraction ends below zero: 2.5 stops at -0.5.
    _gachaRemainTime = 0;
    OnGachaCooldownStateChanged.Emit(false);
}

void FindTheBrainrotManager::PlayFindSoundBrainzot() const {
    Sounds().PlaySound(findSound);
}

void FindTheBrainrotManager::PlayCollectCoin() const {
    Sounds().PlaySound(collectCoinSound);
}

void FindTheBrainrotManager::PlayStarEffectSound() const {
    Sounds().PlaySound(starEffectSound);
}

}  // namespace game
