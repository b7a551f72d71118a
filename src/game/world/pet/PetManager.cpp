/*
 * Swaps the pooled pet for the selected one at the start and on each change of selection.
 */
#include "game/world/pet/PetManager.h"

#include "engine/scene/Pool.h"
#include "game/core/Events.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/pet/PetController.h"

namespace game {

void PetManager::Start() {
    ShowPet();
    Subscribe<Events::UpdateActivePetEvent>([this] { ShowPet(); });
}

void PetManager::ShowPet() {
    // Emptying `_pet` first means that the early return below leaves no reference to a despawned
    // object.
    if (const Ref<Object> shown = std::exchange(_pet, {})) pool::Despawn(*shown);
    const auto& pets = ServiceLocator::Resolve<PetDataController>();
    const PetConfig* config = pets.GetPetConfig(pets.GetIdSelectedPet());
    if (!config) return;
    _pet = pool::Spawn(config->prefab, {.parent = &GetObject()});
    _pet->SetLocalPosition({});
    // PetController reads this in its Start, to choose its height.
    _pet->Require<PetController>().isFlyingPet = config->flying;
}

}  // namespace game
