#pragma once

#include "game/core/Events.h"
#include "game/world/Fwd.h"

namespace engine {
class Camera;
}

namespace game {

/// Shows the item of each `ShopPreviewEvent` to a camera of its own: a skin alone, wings or a pet with the equipped
/// skin. Everything here runs on real time, since the shop pauses the game.
class ShopPreviewController : public Component {
public:
    Ref<Camera> previewCamera;
    Ref<Object> previewHolder;
    float rotateSpeed = 30;  ///< Degrees a second.
    /// The local positions that the camera glides between; the second has room for a pet overhead.
    Vec3 usualView{}, tallView{};

protected:
    void Start() override;
    void Update() override;

private:
    /// An object on show, and the template that it was made from.
    struct Copy {
        Ref<Object> object;
        Prefab source;

        /// The new copy; null when one of this template is there already.
        Object* Replace(const Prefab& model, Object& parent);
        void Remove();
    };

    void OnPreview(const Events::ShopPreviewEvent& event);
    void MoveCamera();
    void ShowSkin(const Prefab& model);
    void ShowWing(const Prefab& model);
    void ShowPet(const Prefab& model);

    Copy _currentSkinPreview, _currentWingPreview, _currentPetPreview;
    Handle _glide;
};

}  // namespace game
