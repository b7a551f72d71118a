/*
 * Fits out an opponent's object with its body, looks, attack point, hit effect and navigation
 * agent, and returns the agent so that the caller can tune it further.
 */
#include "content/world/Figures.h"

#include "content/world/Effects.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"

namespace content {

NavAgent& AddOpponentFigure(game::Opponent& opponent, const std::string& model, float speed) {
    Object& body = opponent.GetObject();
    body.layer = game::layers::kNpc;
    // The centre is at half the height of 5, so the capsule stands on the object's origin.
    body.Add<CapsuleCollider>(0.9f, 5, Vec3(0, 2.5f, 0));
    body.Add<ModelRenderer>(model).shadowRadius = 1.9f;
    body.Add<Animator>("npc");
    opponent.attackPoint = body.AddChild("attackPoint", {0, 3, 2});
    opponent.hitVfx = effects::Add(body, "hitVfx", effects::Hit());

    auto& agent = body.Add<NavAgent>();
    agent.speed = speed;
    return agent;
}

}  // namespace content
