/*
 * Turns taps into actions of the NPCs and resolves their entries into prizes. Each NPC listens to
 * touches itself: `CheckTap` casts a ray from the camera, and `OnClick` opens the popup or
 * teleports, depending on the type. The prize pool goes to those popups, and the manager uses it
 * to keep prizes off the map.
 */
#include "game/modes/find/QuestNPC.h"

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Widget.h"
#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/monetization/TrackingHandle.h"
#include "game/screens/find/BrainrotQuestNamePopup.h"
#include "game/screens/find/MathFindPopup.h"

namespace game {
namespace {

/// The first config of that ID and variant which `pool` lacks.
const BrainRootConfig* FindPrize(const FindTheBrainrotManager& manager, BrainrotEntry entry, const PrizePool& pool) {
    for (const auto* table : manager.allBrainrotDatas) {
        if (!table) continue;
        for (const BrainRootConfig& config : *table) {
            const bool matches = config.ID == entry.ID && config.Source == entry.Source;
            // An entry names no rarity, so a repeated entry takes the next config with that ID and
            // source. Once these run out, it adds nothing.
            if (matches && std::ranges::find(pool, &config) == pool.end()) return &config;
        }
    }
    return nullptr;
}

}  // namespace

void QuestNPC::OnCreate() {
    input::OnTouch().Connect(*this, [this](const input::Touch& touch) {
        if (touch.phase == input::TouchPhase::Down && IsLive()) CheckTap(touch.position);
    });
}

void QuestNPC::Start() {
    if (auto* box = Get<BoxCollider>()) {
        box->size = Vec3(kTapBoxSize);
        box->Refresh();
    }
    BuildBrainrotPoolFromEntries();
}

void QuestNPC::BuildBrainrotPoolFromEntries() {
    const auto manager = FindTheBrainrotManager::Instance();
    if (!manager) return;
    // The manager may have built the pool already; starting over keeps a second call from adding
    // more prizes.
    brainrotConfigPool.clear();
    for (const BrainrotEntry& entry : brainrotEntries) {
        if (const auto* prize = FindPrize(*manager, entry, brainrotConfigPool)) brainrotConfigPool.push_back(prize);
    }
}

bool QuestNPC::IsPointerOverBlockingUI(Vec2 pointer) {
    for (const ui::Widget* widget : ui::Raycast(pointer)) {
        // Widgets on other layers let the tap through.
        if (widget->GetObject().layer != kUiLayer) continue;
        log::Info("Hit UI: {}", widget->GetObject().name);
        return true;
    }
    return false;
}

void QuestNPC::CheckTap(Vec2 pointer) {
    const Camera* camera = Camera::Main();
    if (!camera || IsPointerOverBlockingUI(pointer)) return;
    const auto hits =
        physics::RaycastAll(camera->ScreenPointToRay(pointer), kTapReach, {.triggers = physics::Triggers::Include});
    const auto isMine = [this](const physics::Hit& hit) { return &hit.collider->GetObject() == &GetObject(); };
    // One click per tap, however many of the object's colliders the ray meets. A collider on a
    // child object does not count.
    if (std::ranges::any_of(hits, isMine)) OnClick();
}

void QuestNPC::OnClick() {
    if (_NPCType == NPCType::Worker) WorkerQuest();
    // A gacha box gets no further than this, so tapping it does nothing.
    if (_NPCType != NPCType::Teacher) return;
    if (auto* popup = OpenPopup<MathFindPopup>()) popup->UpdateContent(brainrotConfigPool);
}

void Worker::WorkerQuest() {
    if (auto* popup = OpenPopup<BrainrotQuestNamePopup>()) popup->UpdateContent({brainrotConfigPool, result});
}

void Teleport::OnClick() {
    FindTheBrainrotManager::Instance()->OnTeleport.Emit(telePos);
    // Without a parent the player is still teleported, but no event is sent.
    if (const Object* place = GetObject().Parent()) {
        TrackingHandle::SendEvent("hidden_place", {{"hidden_name", place->name}});
    }
}

}  // namespace game
