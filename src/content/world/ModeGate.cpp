#include "content/world/ModeGate.h"

#include "content/home/ModeLooks.h"
#include "content/kit/Kit.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/modes/selection/GateModel.h"

namespace content {

using namespace game;

Object& AddModeGate(Vec3 position, float yaw, GameMode destination) {
    const ModeLook& look = LookOf(destination);
    Object& gate = Object::Create("ModeGate", position).SetYaw(yaw);
    gate.Add<ModelRenderer>("props/portal");
    gate.Add<BoxCollider>(Vec3(7, 9, 2), Vec3(0, 5, 0)).AsTrigger();
    gate.Add<GateModel>().gameMode = destination;
    kit::Sign(gate, "sign", {0, 15, 0}, std::string(look.title) + "\n" + look.subtitle, look.color,
              {.size = {400, 190}, .width = 11, .range = 200});
    gate.AddChild("sparks", {0, 5.6f, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/spark"),
                                              .rate = 8,
                                              .lifetime = {1, 1.6f},
                                              .speed = {1, 3},
                                              .size = {0.8f, 1.6f},
                                              .cone = 180,
                                              .box = {8, 8, 2},
                                              .colors = {kWhite, look.color},
                                              .playOnEnable = true,
                                              .drawDistance = 150});
    return gate;
}

}  // namespace content
