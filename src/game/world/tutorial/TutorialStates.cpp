/*
 * Implements the steps: walk to a brainrot, catch it, carry it to a slot, collect the money,
 * upgrade. Each step sets up its target in Enter, tests its condition in Execute and then hands
 * the controller the next state. Steps share the player, the target and the current brainrot
 * through the controller, and they all draw with the single LineDirectionSystem.
 */
#include "game/world/tutorial/TutorialStates.h"

#include "game/core/GameSingleton.h"
#include "game/core/ServiceLocator.h"
#include "game/data/PlayerDataController.h"
#include "game/world/area/PlayAreaController.h"
#include "game/world/base/BaseManager.h"
#include "game/world/base/SlotController.h"
#include "game/world/brainrot/BrainRootController.h"
#include "game/world/tutorial/LineDirectionSystem.h"

namespace game::tutorial {
namespace {

SlotController& TutorialSlot() {
    return GameSingleton::Instance()->baseManager->GetTargetPoint();
}

}  // namespace

void GuidingState::Exit() {
    LineDirectionSystem::Instance()->Hide();
}

void GuidingState::ShowLine(Object& target) const {
    // The player is dereferenced here, so it must be bound before a guiding step is entered.
    LineDirectionSystem::Instance()->Show(*_tutorial.player, target);
}

bool GuidingState::IsNear(const Object& target, float distance) const {
    return Distance(_tutorial.player->Position(), target.Position()) < distance;
}

BrainRootController* GuidingState::NearestCommonBrainrot() const {
    const Ref<PlayAreaController> area = GameSingleton::Instance()->playAreaController;
    return area ? area->GetNearestTutorialBrainRoot(_tutorial.player->Position()) : nullptr;
}

bool GuidingState::IsCheckDue() {
    _timer += Time::Delta();
    if (_timer < _checkInterval) return false;
    // Starts again from zero instead of keeping the excess: with frames of 0.2 s and an interval
    // of 0.3 s the check falls due on every second frame, at 0.4 s.
    _timer = 0;
    return true;
}

void MoveToBrainrotState::Enter() {
    _timer = 0;
    Refresh();
}

void MoveToBrainrotState::Refresh() {
    BrainRootController* nearest = NearestCommonBrainrot();
    // With no brainrot found the earlier target stays, and an unchanged one leaves the line as it
    // is.
    if (!nearest || _tutorial.currentBrainrot == nearest) return;
    _tutorial.currentBrainrot = nearest;
    ShowLine(nearest->GetObject());
}

void MoveToBrainrotState::Execute() {
    if (IsCheckDue()) Refresh();
    if (_tutorial.currentBrainrot && IsNear(_tutorial.currentBrainrot->GetObject(), _distance)) {
        _tutorial.ChangeState(std::make_shared<CatchBrainrotState>(_tutorial));
    }
}

void CatchBrainrotState::Enter() {
    _caught = false;
    _timer = 0;
    Refresh();
}

void CatchBrainrotState::Refresh() {
    BrainRootController* nearest = NearestCommonBrainrot();
    if (!nearest) return;
    _tutorial.currentBrainrot = nearest;
    // Replacing the handle drops the subscription to the previous brainrot, so only a catch of the
    // one now pointed at counts. The callback just sets a flag; the change of state waits for the
    // next Execute rather than happening inside the signal.
    _onCaught.Replace(nearest->OnCaught.Connect(*this, [this](const Ref<BrainRootController>&) { _caught = true; }));
    // Done even for an unchanged brainrot, which brings back a line that hid itself at close range
    // once the player has moved off.
    ShowLine(nearest->GetObject());
}

void CatchBrainrotState::Execute() {
    if (_caught) {
        _tutorial.ChangeState(_tutorial.GetNextAfterCatch());
    } else if (IsCheckDue()) {
        Refresh();
    }
}

void CatchBrainrotState::Exit() {
    _onCaught.Stop();
    GuidingState::Exit();
}

void CarryBrainrotState::Enter() {
    _tutorial.SetTarget(TutorialSlot().GetObject());
    ShowLine(*_tutorial.targetPlace);
}

void CarryBrainrotState::Execute() {
    SlotController& slot = TutorialSlot();
    // Both must hold: the player is within the distance and the slot reports contact with the
    // player.
    if (!IsNear(slot.GetObject(), _distance) || !slot.IsColliderWithPlayer) return;
    slot.OnClickPlaceButton();
    _tutorial.ChangeState(std::make_shared<ReceiveMoneyState>(_tutorial));
}

void ReceiveMoneyState::Enter() {
    _received = false;
    _tutorial.SetTarget(GameSingleton::Instance()->baseManager->GetPointReviseCoin());
    ShowLine(*_tutorial.targetPlace);
}

void ReceiveMoneyState::Execute() {
    const SlotController& slot = TutorialSlot();
    if (!IsNear(slot.GetPointReviseCoin(), _distance) || !slot.IsColliderCollectWithPlayer) return;
    // The tutorial counts as done from here, before the upgrade step: BindPlayer will no longer
    // bind the player on a later start.
    ServiceLocator::Resolve<PlayerDataController>().SetIsTutorialDone(true);
    _tutorial.ChangeState(std::make_shared<UpgradeBrainrotState>(_tutorial));
}

void UpgradeBrainrotState::Execute() {
    // A null state ends the tutorial.
    if (_upgraded) _tutorial.ChangeState(nullptr);
}

}  // namespace game::tutorial
