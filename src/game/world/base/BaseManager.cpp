/*
 * Collects the bases under this object and brings them up in a fixed order. Numbering comes first
 * because it also makes each floor collect its slots, without which loading and stocking would
 * find none.
 */
#include "game/world/base/BaseManager.h"

#include "game/core/GameSingleton.h"

namespace game {

void BaseManager::Start() {
    InitList();
    SetId();
    GameSingleton::Instance()->baseManager = this;
    LoadSlot();
    SpawnBrainRootForBaseNpc();
    SetNameBase();
}

void BaseManager::InitList() {
    _baseControllers = GetObject().GetAllInChildren<BaseController>();
}

void BaseManager::SetId() {
    for (int id = 0; id < std::ssize(_baseControllers); ++id) {
        _baseControllers[id]->SetUpBase(id);
        if (id > 0) _baseControllers[id]->ActiveText();
    }
}

void BaseManager::SpawnBrainRootForBaseNpc() {
    for (size_t id = 1; id < _baseControllers.size(); ++id) _baseControllers[id]->SpawnBrainRootForBaseNpc();
}

void BaseManager::SetNameBase() {
    // Names start at base 1, which takes entry 0; bases beyond the list keep their text.
    for (size_t id = 1; id < _baseControllers.size() && id <= _nameBase.size(); ++id) {
        _baseControllers[id]->SetNameBase(_nameBase[id - 1]);
    }
}

}  // namespace game
