/*
 * Answers preview events by keeping up to one copy each of a skin, wings and a pet. An event first
 * removes the kinds that it does not show, then places the skin, since wings hang on it and a pet
 * is given it as its player. The camera moves last, because its viewpoint depends on the pet.
 */
#include "game/screens/shop/ShopPreviewController.h"

#include "engine/async/Tween.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "game/screens/shop/ShopShelf.h"
#include "game/world/pet/PetController.h"
#include "game/world/player/PlayerUseGear.h"

namespace game {
namespace {

constexpr float kPreviewStartYaw = 125;
constexpr float kPreviewGlideSeconds = 0.35f;
const Vec3 kPreviewWingPlace{0, 3, -0.55f};
const Vec3 kPreviewPetPlace{2.27f, 1.5f, 0};

}  // namespace

Object* ShopPreviewController::Copy::Replace(const Prefab& model, Object& parent) {
    // The null tells callers to skip their set-up, so a skin that is already turning keeps its
    // angle when it is shown again.
    if (object && source == model) return nullptr;
    Remove();
    source = model;
    object = Instantiate(model, {.parent = &parent});
    object->SetLayerRecursively(layers::kPreview);
    for (const auto& renderer : object->GetAllInChildren<ModelRenderer>()) {
        renderer->clock = Clock::Real;
        renderer->shadowRadius = 0;
    }
    return object.Get();
}

void ShopPreviewController::Copy::Remove() {
    // The exchange empties both fields before the object is destroyed, so the copy never refers to
    // one on its way out. On an empty copy this does nothing.
    if (const Ref<Object> shown = std::exchange(*this, {}).object) shown->Destroy();
}

void ShopPreviewController::Start() {
    previewCamera->cullingMask = {layers::kPreview};
    Subscribe<Events::ShopPreviewEvent>([this](const Events::ShopPreviewEvent& event) { OnPreview(event); });
}

void ShopPreviewController::Update() {
    // At 30 degrees a second a full turn takes 12 seconds.
    if (const Ref<Object> skin = _currentSkinPreview.object)
        skin->SetYaw(skin->Yaw() + rotateSpeed * Time::RealDelta());
}

void ShopPreviewController::OnPreview(const Events::ShopPreviewEvent& event) {
    const TypeShop type = event.TypeShop;
    if (type != TypeShop::Wing) _currentWingPreview.Remove();
    if (type != TypeShop::Pet) _currentPetPreview.Remove();
    // For wings or a pet the skin is the equipped one, or the first on the shelf when none is
    // equipped.
    ShowSkin(type == TypeShop::Skin ? event.model : ShopShelf::Of(TypeShop::Skin).Featured().prefab);
    if (type == TypeShop::Wing) ShowWing(event.model);
    if (type == TypeShop::Pet) ShowPet(event.model);
    MoveCamera();
}

void ShopPreviewController::MoveCamera() {
    const Ref<Object> pet = _currentPetPreview.object;
    // Without a pet, or with one that does not fly, the camera takes the usual view.
    const bool overhead = pet && pet->Require<PetController>().isFlyingPet;
    const Vec3 viewpoint = overhead ? tallView : usualView;
    _glide.Replace(tween::LocalMove(previewCamera->GetObject(), viewpoint, kPreviewGlideSeconds).Unscaled());
}

void ShopPreviewController::ShowSkin(const Prefab& model) {
    Object* skin = _currentSkinPreview.Replace(model, *previewHolder);
    if (!skin) return;
    if (auto* gear = skin->Get<PlayerUseGear>()) gear->DeactivateGear();
    if (auto* animator = skin->Get<Animator>()) {
        animator->clock = Clock::Real;
        animator->Play("IdleWalkBlend");
    }
    skin->SetLocalPosition({}).SetLocalRotation(Euler(0, kPreviewStartYaw, 0));
}

void ShopPreviewController::ShowWing(const Prefab& model) {
    // The skin is the parent, so the wings turn with it.
    if (Object* wing = _currentWingPreview.Replace(model, *_currentSkinPreview.object)) {
        wing->SetLocalPosition(kPreviewWingPlace).SetLocalRotation(kNoRotation);
    }
}

void ShopPreviewController::ShowPet(const Prefab& model) {
    // The holder is the parent, not the skin, so the skin's turning is not passed on to the pet
    // through the hierarchy.
    Object* pet = _currentPetPreview.Replace(model, *previewHolder);
    if (!pet) return;
    auto& controller = pet->Require<PetController>();
    controller.IsPreview = true;
    controller.SetPlayerTransform(*_currentSkinPreview.object);
    pet->SetLocalPosition(kPreviewPetPlace);
}

}  // namespace game
