/*
 * Registers the builders of the "Wing" and "Pet" prefab families. Each builder takes an id, looks
 * up its row in the matching data controller and puts the row's model on the object it is given; a
 * pet also gets its movement and a waddle.
 */
#include "content/world/Companions.h"

#include "engine/graphics/ModelRenderer.h"
#include "game/data/OwnedItemServices.h"
#include "game/world/pet/PetAnimation.h"
#include "game/world/pet/PetController.h"

namespace content {
namespace {

using namespace game;

/// A walking pet's origin stays this far above the player's feet.
constexpr float kPetHover = 0.5f;

void BuildWing(Object& wing, const std::string& id) {
    const auto& wings = ServiceLocator::Resolve<WingDataController>().GetWingShopDatas();
    // Ids count from 1 and rows from 0, so "1" is the first row. An id of "0" wraps round to a
    // huge index, which `at` refuses by throwing.
    wing.Add<ModelRenderer>(wings.at(std::stoul(id) - 1).model);
}

void BuildPet(Object& pet, const std::string& id) {
    const PetConfig& config = ServiceLocator::Resolve<PetDataController>().GetPetDatas().at(std::stoul(id) - 1);
    auto& controller = pet.Add<PetController>();
    controller.isFlyingPet = config.flying;
    controller.followRange = 16;
    controller.moveSpeed = 140;
    controller.patrolSpeed = 5;
    controller.eightRadius = 3.4f;
    controller.figure8Speed = 0.7f;
    controller.minDistanceFromPlayer = 2.8f;
    controller.maxDistanceFromPlayer = 3.6f;
    controller.avoidanceForce = 4;

    pet.SetLocalRotation(Euler(PetController::MODEL_X_OFFSET, 0, 0));
    // This offset is in the tilted pet's axes. The opposite tilt on the next line cancels the
    // parent's, so the model stands upright.
    Object& body = pet.AddChild("Model", {0, 0, -kPetHover});
    body.SetLocalRotation(Euler(-PetController::MODEL_X_OFFSET, 0, 0));
    auto& model = body.Add<ModelRenderer>(config.model);
    model.shadowRadius = 1.2f;
    model.clock = Clock::Real;
    auto& waddle = body.Add<PetAnimation>();
    waddle.rotateAxis = PetAnimation::Axis::Z;
    waddle.maxAngle = 6;
    waddle.rotateSpeed = config.flying ? 14 : 45;
}

}  // namespace

void RegisterCompanionTemplates() {
    RegisterPrefabFamily("Wing", BuildWing);
    RegisterPrefabFamily("Pet", BuildPet);
}

}  // namespace content
