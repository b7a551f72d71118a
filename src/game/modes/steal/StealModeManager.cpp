/*
 * Runs the beginner's guide and finds slots for carried brainrots. AutoFindBrainrot and
 * AutoFindSlot each build a guide from a delay and a target function and pass it to StartGuide.
 * GetFreeSlot serves both the slot guide and MoveBrainrotToSlot, so guiding and placing choose a
 * slot by the same rule.
 */
#include "game/modes/steal/StealModeManager.h"

#include "engine/audio/SoundManager.h"
#include "game/core/GameSingleton.h"
#include "game/data/BrainRootDataController.h"
#include "game/monetization/MonetizeManager.h"
#include "game/world/Nearest.h"
#include "game/world/base/SlotController.h"
#include "game/world/player/ThirdPersonController.h"
#include "game/world/tutorial/LineDirectionSystem.h"

namespace game {
namespace {

constexpr float kBrainrotGuideDelay = 2;

}  // namespace

Ref<StealModeManager> StealModeManager::Current() {
    // A current manager of another kind fails the cast and gives null, so callers must test the
    // result.
    return dynamic_cast<StealModeManager*>(ModeManager::Current().Get());
}

void StealModeManager::Start() {
    AutoFindBrainrot();
    if (const auto ads = MonetizeManager::Instance()) ads->StartInterScript();
}

int StealModeManager::KindsCollected() const {
    return ServiceLocator::Resolve<BrainRootDataController>().CountBrainRotIsCollected(BrainRootSource::Normal);
}

void StealModeManager::StartGuide(Routine guide) {
    // The old guide has to stop before `_guide` is overwritten, or nothing would name it any more.
    ResetTUT();
    _guide = StartRoutine(std::move(guide));
}

void StealModeManager::ResetTUT() {
    _guide.Stop();
}

void StealModeManager::AutoFindBrainrot() {
    StartGuide(Guide(kBrainrotGuideDelay, [this](Vec3 from) { return NearestBrainrot(from); }));
}

void StealModeManager::AutoFindSlot() {
    StartGuide(Guide(_slotGuideDelay, [this](Vec3) {
        // Looked up when the guide asks, not when it is started, so a slot filled in the meantime
        // is not chosen.
        const SlotController* slot = GetFreeSlot();
        return slot ? &slot->GetObject() : nullptr;
    }));
    // A second handle lets HideMoveToSlotTUT stop the slot guide without touching a brainrot guide
    // that has since replaced it in `_guide`.
    _slotGuide = _guide;
}

void StealModeManager::HideMoveToSlotTUT() {
    _slotGuide.Stop();
    LineDirectionSystem::Instance()->Hide();
}

SlotController* StealModeManager::GetFreeSlot() const {
    const Ref<ThirdPersonController> player = GameSingleton::Instance()->thirdPersonController;
    const auto isFree = [](const SlotController& slot) { return slot.IsActive() && !slot.HaveBrainRoot(); };
    // Without a player, distances are measured from this manager's own position.
    return Nearest(playerSlotBase, player ? player->Position() : Position(), isFree).Get();
}

void StealModeManager::MoveBrainrotToSlot(ThirdPersonController& player) {
    if (SlotController* slot = GetFreeSlot()) {
        slot->_thirdPersonController = player;
        slot->OnClickPlaceButton();
        player.PlayHeadVfx();
    }
    HideMoveToSlotTUT();
}

void StealModeManager::PlayStoleBrainrotWarningSound() const {
    Sounds().PlaySound(stoleBrainrotWarningSound);
}

void StealModeManager::Clear() {
    playerSlotBase.clear();
    botSlotBase.clear();
}

}  // namespace game
