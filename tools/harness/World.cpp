#include "harness/World.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Popup.h"
#include "game/core/Layers.h"
#include "services/Providers.h"

namespace harness {
namespace {

struct FreeCamera {
    Ref<Camera> camera;
};

}  // namespace

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    for (const ui::Popup* popup : ui::Popup::VisiblePopups()) names.push_back(popup->GetObject().name);
    return names;
}

std::optional<services::AdFormat> FullScreenAd() { return services::TheProviders().ads->FullScreenAd(); }

Object& RequirePlayer() {
    Object* player = Player();
    if (!player) throw Failure("this scene has no player");
    return *player;
}

void Warp(Vec3 place) { RequirePlayer().SetPosition(place); }

void PlaceFreeCamera(Vec3 position, Vec3 lookAt) {
    Ref<Camera>& camera = RunLocal<FreeCamera>().camera;
    if (!camera) camera = Object::Create("FreeCamera").Add<Camera>();
    camera->cullingMask = LayerMask::AllBut({game::layers::kPreview});
    camera->focus = lookAt;
    camera->GetObject().SetPosition(position).LookAt(lookAt);
}

void RemoveFreeCamera() {
    if (const Ref<Camera> camera = RunLocal<FreeCamera>().camera) camera->GetObject().Destroy();
}

}  // namespace harness
