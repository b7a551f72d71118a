/*
 * Carries out a theft in two phases, a step each frame. The first picks a free brainrot or a
 * filled slot of the player, walks there and takes the loot; the second brings it to an empty slot
 * of the rivals. The target, the slot and `_isStealing` hold the progress, and `ResetStealState`
 * clears them and restarts the cooldown when a phase fails or the delivery is done. The loot is a
 * separate reference that a reset leaves alone, so a rival that is thrown still has it until
 * `DropBrainRoot` runs.
 */
#include "engine/core/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameModeManager.h"
#include "game/core/Popups.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/world/base/SlotController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/npc/NpcController.h"

namespace game {
namespace {

constexpr int kAreaTheftCooldown = 30;
constexpr int kEscapeTheftCooldown = 20;
constexpr float kDropImpulse = 3;

/// The first that `accepts` lets through, going round the list from a random place.
template <class T, class Filter>
T* FirstFromRandomStart(const std::vector<Ref<T>>& list, Filter accepts) {
    // With five entries and a start of 3, the order is 3, 4, 0, 1, 2. Each entry is tried once at
    // most, empty references are passed over, and null means that none fits.
    const size_t start = Rng().Index(list.size());
    for (size_t step = 0; step < list.size(); ++step) {
        T* candidate = list[(start + step) % list.size()].Get();
        if (candidate && accepts(*candidate)) return candidate;
    }
    return nullptr;
}

bool IsBrainrotInvalid(const BrainRootController& brainrot) {
    return !brainrot.IsActive() || brainrot.IsKidNapped();
}

Object* PickFreeBrainrot(float thiefSpeed) {
    const Object* ground = StealModeManager::Current()->HuntingGround(thiefSpeed);
    if (!ground) return nullptr;
    const auto* brainrot =
        FirstFromRandomStart(ground->GetAllInChildren<BrainRootController>(), std::not_fn(IsBrainrotInvalid));
    return brainrot ? &brainrot->GetObject() : nullptr;
}

Object* FirstFilledPlayerSlot() {
    // Goes in list order, so the player's earliest filled slot is robbed first.
    for (const auto& slot : StealModeManager::Current()->playerSlotBase) {
        if (slot->HaveBrainRoot()) return &slot->GetObject();
    }
    return nullptr;
}

SlotController* GetRandomEmptyBotSlot() {
    const auto isEmpty = [](const SlotController& slot) { return slot.IsActive() && !slot.HaveBrainRoot(); };
    return FirstFromRandomStart(StealModeManager::Current()->botSlotBase, isEmpty);
}

}  // namespace

void NpcController::ResetStealState() {
    _targetBrainrot = nullptr;
    _targetSlot = nullptr;
    _isStealing = false;
    // The progress is cleared for any rival, since a knockback comes here too, but only a thief
    // has a cooldown to restart.
    if (!isStealPlayerBrainrot) return;
    int seconds = FireBaseHandle::Switches().npc_steal_brainrot_times;
    // Robbers of the base wait as long as the switches say; takers of free brainrots wait 30
    // seconds, or 20 in escape mode.
    if (isStealAreaBrainrot) {
        seconds = GameModeManager::Instance()->IsEscapeMode() ? kEscapeTheftCooldown : kAreaTheftCooldown;
    }
    cooldown_StealPlayerBrainrot = static_cast<float>(seconds);
}

void NpcController::StealPlayerBrainrot() {
    if (_isStealing) {
        HandleReturnPhase();
    } else {
        HandleStealPhase();
    }
}

void NpcController::HandleStealPhase() {
    // A free brainrot can become inactive or be kidnapped during the walk, so it is tested each
    // frame and replaced if need be. A slot is tested only on arrival, in `TakeTarget`.
    const bool hasTarget = _targetBrainrot && (!isStealAreaBrainrot ||
                                               !IsBrainrotInvalid(_targetBrainrot->Require<BrainRootController>()));
    // Giving up restarts the cooldown, so a scene with nothing to steal is not searched again
    // every frame.
    if (!hasTarget && !TryPickTargetBrainrot()) return ResetStealState();
    if (!Approach(_targetBrainrot->Position())) return;
    if (!TakeTarget()) return ResetStealState();
    _isStealing = true;
    FindSlot();
}

bool NpcController::TryPickTargetBrainrot() {
    _targetBrainrot = isStealAreaBrainrot ? PickFreeBrainrot(agent->speed) : FirstFilledPlayerSlot();
    return static_cast<bool>(_targetBrainrot);
}

bool NpcController::Approach(Vec3 target) {
    if (Distance(Position(), target) <= STEAL_DISTANCE) return true;
    // Every frame, because the end of a swing begun earlier clears the path.
    agent->SetDestination(target);
    AnimateErrand();
    return false;
}

bool NpcController::TakeTarget() {
    if (isStealAreaBrainrot) {
        brainRootController = _targetBrainrot->Require<BrainRootController>();
        brainRootController->Catch();
        brainRootController->RideOn(GetObject());
        return true;
    }
    auto& slot = _targetBrainrot->Require<SlotController>();
    // The slot may have been emptied during the walk, and then the theft ends without loot.
    if (!slot.HaveBrainRoot()) return false;
    brainRootController = slot.BotSteal(GetObject());
    ShowToast("Your brainroot was stolen!");
    StealModeManager::Current()->PlayStoleBrainrotWarningSound();
    return true;
}

void NpcController::FindSlot() {
    _targetSlot = GetRandomEmptyBotSlot();
}

void NpcController::HandleReturnPhase() {
    if (!brainRootController) return ResetStealState();
    // Another brainrot may have filled the slot on the way, so a new one is drawn. If there is
    // none, the loot stays in hand and the search is repeated next frame.
    if (!_targetSlot || _targetSlot->HaveBrainRoot()) FindSlot();
    if (!_targetSlot || !Approach(_targetSlot->Position())) return;

    // Emptied before the reset, which would leave it set. `UpdateThief` reads it right after this
    // and ends the carrying animation in the same frame.
    BrainRootController& loot = *std::exchange(brainRootController, nullptr);
    _targetSlot->BotDropBrainrot(loot);
    if (isStealAreaBrainrot) StealModeManager::Current()->OnBrainrotLost(loot.Config().RarityBrainRoot);
    ResetStealState();
}

SlotController* NpcController::SlotToReturnTo() const {
    const Ref<SlotController> origin = brainRootController->slotTemp;
    // Null means that the loot falls to the ground. That is so without a slot of origin, for a
    // taker of free brainrots in escape mode, and when the origin is filled again and
    // `GetFreeSlot` finds no other.
    if (!origin || (isStealAreaBrainrot && GameModeManager::Instance()->IsEscapeMode())) return nullptr;
    return origin->HaveBrainRoot() ? StealModeManager::Current()->GetFreeSlot() : origin.Get();
}

void NpcController::DropCooldownBrainrot() {
    brainRootController->FallFrom(GetObject(), nullptr);
    brainRootController->Require<RigidBody>().AddImpulse(GetObject().Forward() * kDropImpulse);
}

void NpcController::DropBrainRoot() {
    if (!brainRootController) return;
    if (SlotController* slot = SlotToReturnTo()) {
        slot->BotDropBrainrot(*brainRootController);
    } else {
        DropCooldownBrainrot();
    }
    brainRootController = nullptr;
    // `UpdateThief` sets this only once the cooldown has run out, and the reset below starts it
    // again. Without this line a thief would keep the carrying animation until its next theft.
    _animator->SetBool("Carry", false);
    ResetStealState();
}

}  // namespace game
