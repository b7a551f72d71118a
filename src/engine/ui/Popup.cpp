/*
 * Creates popups from templates, keeps a list of those shown, and scales their window as they open
 * and close. `Get` hands out an inactive copy, `Show` records it and opens it through `Container`,
 * and `Arrange` follows `Progress`.
 */
#include "engine/ui/Popup.h"

#include "engine/async/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr float kOpeningScale = 0.55f;
constexpr float kClosingScale = 0.8f;

struct ShownPopups {
    std::vector<Ref<Popup>> inOrder;
};

}  // namespace

Popup* Popup::Get(const std::string& name) {
    const Prefab prefab("Popup/" + name);
    if (!IsRegistered(prefab)) {
        log::Warning("There is no popup template named \"{}\"", name);
        return nullptr;
    }
    Popup* popup = nullptr;
    Build([&] {
        Object& root = Instantiate(prefab);
        root.SetActive(false);
        popup = &root.Require<Popup>();
    });
    return popup;
}

std::vector<Popup*> Popup::VisiblePopups() {
    std::vector<Popup*> visible;
    for (const Ref<Popup>& popup : RunLocal<ShownPopups>().inOrder) {
        if (popup && popup->IsOpen()) visible.push_back(popup.Get());
    }
    return visible;
}

void Popup::Show() {
    if (IsOpen()) return;
    auto& shown = RunLocal<ShownPopups>().inOrder;
    // A popup that has closed stays listed until the next `Show`, so readers must test the
    // reference and `IsOpen` themselves, as `VisiblePopups` does.
    std::erase_if(shown, [](const Ref<Popup>& popup) { return !popup || !popup->IsOpen(); });
    shown.emplace_back(*this);
    if (blocksInput) {
        // The root needs a widget to take touches; one that is already there is kept.
        if (!Get<Widget>()) GetObject().Add<Widget>();
        CancelAll();
    }
    Container::Show();
}

void Popup::SetSortingOrder(int order) {
    if (auto* canvas = Get<Canvas>()) canvas->sortingOrder = order;
}

void Popup::Arrange(const Frame&) {
    if (!window) return;
    // Opening starts at 0.55 and passes 1 before it settles, since `OutBack` overshoots; closing
    // goes from 1 down to 0.8.
    window->SetLocalScale(IsOpen() ? kOpeningScale + (1 - kOpeningScale) * Eased(Ease::OutBack, Progress())
                                   : Lerp(kClosingScale, 1.f, Progress()));
}

}  // namespace engine::ui
