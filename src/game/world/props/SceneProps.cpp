/*
 * Runs the scene props, each on its own: a skin statue that opens an offer, a bystander dressed at
 * random, and a pulsing marker that watches the player's distance. They share no state with each
 * other.
 */
#include "game/world/props/SceneProps.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "game/core/GameSingleton.h"
#include "game/data/OwnedItemServices.h"
#include "game/monetization/FireBaseHandle.h"
#include "game/screens/find/FreeSkinPopup.h"
#include "game/world/player/PlayerTrigger.h"
#include "game/world/player/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kMarkerSwell = 1.1f;
constexpr float kMarkerSwellSeconds = 0.5f;

}  // namespace

void SkinPlaced::Initializing() {
    if (!root->Children().empty()) root->Child(0).Destroy();
    // Ids count from 1, so skin 1 reads element 0, and an id outside the list throws.
    const SkinShopConfig& skin = ServiceLocator::Resolve<SkinShopDataController>().GetSkinShopDatas().at(skinID - 1);
    Instantiate(skin.prefab, {.parent = root.Get()});
    // Without a FireBaseHandle instance the statue is hidden as well.
    SetActive(FireBaseHandle::Instance() && !FireBaseHandle::IsReviewMode());
}

void SkinPlaced::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    if (auto* popup = OpenPopup<FreeSkinPopup>()) popup->UpdateContent(skinID);
}

void CharacterDeco::Start() {
    for (const auto* models : {&wings, &pets, &characters}) {
        for (const auto& model : *models) model->SetActive(false);
        // An empty list is skipped, as there is nothing to pick from.
        if (isRandom && !models->empty()) Rng().Pick(*models)->SetActive(true);
    }
}

void ClickTUT::Start() {
    // A scale of 2 swells to 2.2 and shrinks back, one second for the round trip.
    tween::Scale(GetObject(), GetObject().LocalScale() * kMarkerSwell, kMarkerSwellSeconds)
        .Eased(Ease::Linear)
        .Looped(kForever, Loop::PingPong);
}

void ClickTUT::Update() {
    // The player may be spawned after the marker has started.
    if (!_player) _player = GameSingleton::Instance()->thirdPersonController;
    if (GetObject().Children().empty()) return;
    // Hidden while no player is known; a distance of exactly 20 still shows it.
    GetObject().Child(0).SetActive(_player && Distance(_player->Position(), Position()) <= kShowDistance);
}

}  // namespace game
