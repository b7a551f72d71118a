/*
 * Assembles a portal from a model, a trigger box, a box on the crown layer and a GateModel that
 * holds the destination, with the sign and the sparkles coloured by that destination's look.
 */
#include "content/world/ModeGate.h"

#include "content/home/ModeLooks.h"
#include "content/kit/Kit.h"
#include "content/world/Effects.h"
#include "content/world/MapBuilder.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/modes/selection/GateModel.h"

namespace content {

using namespace game;

Object& AddModeGate(Vec3 position, float yaw, GameMode destination) {
    const ModeLook& look = LookOf(destination);
    Object& gate = Object::Create("ModeGate", position).SetYaw(yaw);
    gate.AddChild("Portal").Add<ModelRenderer>("props/portal");
    // Called while the portal is the only model under the gate, so nothing added further down gets
    // a mesh collider from it.
    AddMeshColliderForChildren(gate);
    // Centred 5 up and 9 high, it spans heights 0.5 to 9.5.
    gate.Add<BoxCollider>(Vec3(7, 9, 2), Vec3(0, 5, 0)).AsTrigger();
    // The swirl has nothing solid to stop the camera, which would show nothing but the swirl from behind it.
    Object& swirl = gate.AddChild("Crown");
    swirl.Add<BoxCollider>(Vec3(8.8f, 8.8f, 0.4f), Vec3(0, 5.6f, 0));
    swirl.layer = layers::kCrown;
    gate.Add<GateModel>().gameMode = destination;
    kit::Sign(gate, "sign", {0, 15, 0}, std::string(look.title) + "\n" + look.subtitle, look.color,
              {.size = {400, 190}, .width = 11, .range = 200});
    effects::Add(gate, "sparkles", effects::Sparkles(look.color, {9, 9, 3}), {0, 5, 0});
    return gate;
}

}  // namespace content
