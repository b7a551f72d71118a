/*
 * Reaches into the active scene to read or change it for a script. Components are looked up afresh
 * on a call, so a change of scene leaves no stale pointer behind. `Required` throws a `Failure`
 * where a component has to exist, while `FilledSlots` returns an empty list, so a report also
 * works in scenes without a base. The free camera is the one thing remembered between calls.
 */
#include "harness/World.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Popup.h"
#include "game/core/Events.h"
#include "game/core/GameConstants.h"
#include "game/core/GameModeManager.h"
#include "game/core/Layers.h"
#include "game/core/ServiceLocator.h"
#include "game/data/PlayerDataController.h"
#include "game/modes/selection/ModeData.h"
#include "game/modes/steal/StealModeManager.h"
#include "game/world/GameController.h"
#include "game/world/base/BaseManager.h"
#include "game/world/base/SlotController.h"
#include "game/world/controls/CameraLook.h"
#include "game/world/player/ThirdPersonController.h"
#include "services/Providers.h"

namespace harness {
namespace {

// Neither function that uses this resets the ref: `PlaceFreeCamera` relies on it testing empty
// once the camera is gone.
struct FreeCamera {
    Ref<Camera> camera;
};

// `what` ends the message a script gets to read: "coins" gives "this scene has no coins".
template <class T>
T& Required(const std::string& what) {
    T* component = scenes::Find<T>();
    if (!component) throw Failure("this scene has no " + what);
    return *component;
}

}  // namespace

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    for (const ui::Popup* popup : ui::Popup::VisiblePopups()) names.push_back(popup->GetObject().name);
    return names;
}

std::optional<services::AdFormat> FullScreenAd() {
    return services::TheProviders().ads->FullScreenAd();
}

game::SaveDataSlots FilledSlots() {
    game::SaveDataSlots records;
    const auto* bases = scenes::Find<game::BaseManager>();
    if (!bases) return records;
    // Inactive children count too, so a slot under a switched-off object is still reported.
    for (const auto& slot : bases->GetObject().GetAllInChildren<game::SlotController>(Inactive::Include)) {
        const std::optional<game::SaveDataSlot> record = slot->SaveSlot();
        if (record && record->IdBase == 0) records.push_back(*record);
    }
    return records;
}

game::ThirdPersonController& RequirePlayer() {
    return Required<game::ThirdPersonController>("player");
}

void Warp(Vec3 place) {
    RequirePlayer().GetObject().SetPosition(place);
}

void Look(float yaw, float pitch) {
    Required<game::CameraLook>("player's camera").SetRotateCam({yaw, pitch});
}

int64_t Coins() {
    return Required<game::GameController>("coins").coins;
}

void AddCoins(int64_t amount) {
    Required<game::GameController>("coins").AddCoins(amount, 1);
}

void LoadScene(const std::string& name) {
    // Scenes are built from the data that the loading scene reads, so none can be built before it is done.
    const std::string& active = scenes::ActiveName();
    // An empty name means that no scene is active yet, which counts as loading too.
    if (active.empty() || active == game::GameConstants::LOADING_SCENE) {
        throw Failure("the game is still loading: wait with `until scene HomeScene` first");
    }
    // Saving comes before the load, while the controller of the scene being left can still be
    // reached.
    if (const auto controller = game::GameController::Instance()) controller->SaveBeforeLeaving();
    scenes::Load(name);
    // A name that is no game mode needs no more than the load. For a mode, the selection has to be
    // made before it is applied.
    if (!game::ParseGameMode(name)) return;
    game::GameModeManager::Instance()->SetGameModeSelected(name);
    game::ApplySelectedMode();
}

void FillBase() {
    // Looked up first, so that a scene without a base throws before anything has changed.
    const auto& mode = Required<game::StealModeManager>("base");
    // The level is raised before the event goes out, so that its handlers find the new level.
    game::ServiceLocator::Resolve<game::PlayerDataController>().SetLevelBase(3);
    bus::Publish(game::Events::UnlockFloorEvent{});
    for (const auto& slot : mode.playerSlotBase) {
        // Taken slots are skipped, so a second call replaces nothing.
        if (!slot->HaveBrainRoot()) slot->SpawnBrainRootForSlotNpc();
    }
}

void PlaceFreeCamera(Vec3 position, Vec3 lookAt) {
    Ref<Camera>& camera = RunLocal<FreeCamera>().camera;
    // A repeated call moves the camera that is already there instead of adding another.
    if (!camera) camera = Object::Create("FreeCamera").Add<Camera>();
    camera->cullingMask = LayerMask::AllBut({game::layers::kPreview});
    camera->focus = lookAt;
    // Position first: the direction to `lookAt` depends on where the camera stands.
    camera->GetObject().SetPosition(position).LookAt(lookAt);
}

void RemoveFreeCamera() {
    if (const Ref<Camera> camera = RunLocal<FreeCamera>().camera) camera->GetObject().Destroy();
}

}  // namespace harness
