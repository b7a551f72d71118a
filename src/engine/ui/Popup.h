#pragma once

#include "engine/ui/Container.h"

namespace engine::ui {

/// A window over the screen. The root of its template, "Popup/<Name>", carries this and a screen canvas. A copy
/// serves once: it is destroyed when it has hidden, or with its scene.
class Popup final : public Container {
public:
    static constexpr int kMaxSortingOrder = 3276;

    /// A new, hidden copy of the named template, whose components are created when it is shown. For an unknown name,
    /// a warning and null.
    static Popup* Get(const std::string& name);
    using Component::Get;
    /// The popups that are showing or visible, in the order they were shown.
    static std::vector<Popup*> VisiblePopups();

    bool hideOnBackButton = true;  ///< For whoever listens to `OnBackButton`; the popup itself does not.
    bool blocksInput = true;       ///< It cancels held fingers when it shows, and nothing under it can be touched.
    Ref<Object> window;            ///< The part that springs open.

    Signal<> onDestroyed;  ///< Also when it goes with its scene, without having hidden.

    void Show() override;
    void SetSortingOrder(int order);

    void Arrange(const Frame& frame) override;

protected:
    void OnHidden() override { GetObject().Destroy(); }
    void OnDestroy() override { onDestroyed.Emit(); }
};

}  // namespace engine::ui
