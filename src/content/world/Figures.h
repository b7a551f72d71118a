#pragma once

#include "game/world/npc/Opponent.h"

namespace content {

using namespace engine;

/// Gives the object of a rival or a bot its model, animator, agent, collider, attack point and hit effect:
/// `AddOpponentFigure(Object::Create("Bot", place).Add<BotCtrl>(), "characters/bot_1", 12)`.
NavAgent& AddOpponentFigure(game::Opponent& opponent, const std::string& model, float speed);

}  // namespace content
