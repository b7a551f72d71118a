#include "content/home/HomeScene.h"

#include "content/kit/Kit.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameConstants.h"

namespace content {
namespace {

using namespace game;
using namespace engine;

void BuildHomeScene() {
    const ui::Canvas& screen = kit::ScreenCanvas(Object::Create("Home"));
    kit::Picture(screen, "background", kit::Fill(), Sprite("backgrounds/title")).preserveAspect = false;
}

}  // namespace

void RegisterHomeScene() {
    scenes::Register(GameConstants::HOME_SCENE, {.build = BuildHomeScene});
}

}  // namespace content
