/*
 * Reports a view's changes to the shared `SimpleViewController`: when it has become visible, when
 * it is hidden, and its name as hiding starts. The signals are connected at creation, except the
 * last, which waits for `Start`.
 */
#include "game/core/BaseCustomUIView.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Popups.h"
#include "game/core/ServiceLocator.h"
#include "game/core/SimpleViewController.h"

namespace game {
namespace {

SimpleViewController& Views() {
    return ServiceLocator::Resolve<SimpleViewController>();
}

}  // namespace

void BaseCustomUIView::OnCreate() {
    View::OnCreate();
    onVisible.Connect(*this, &BaseCustomUIView::ExtraActionOnVisible);
    onHidden.Connect(*this, &BaseCustomUIView::ExtraActionOnHidden);
    ui::OnBackButton().Connect(*this, &BaseCustomUIView::OnBackPressed);
}

void BaseCustomUIView::Start() {
    View::Start();
    if (auto* rectangle = Get<ui::RectTransform>()) rectangle->Stretch();
    // Connected after `View::Start`, so nothing raised in there sets the last view's name.
    onHideStart.Connect(*this, [this] { Views()._lastViewName = ViewId(); });
}

void BaseCustomUIView::ExtraActionOnVisible() {
    Views().OnShowView(*this);
}

void BaseCustomUIView::ExtraActionOnHidden() {
    Views().OnHideView(*this);
}

// Going back is refused in any state but `Visible`, and also while a popup is shown.
bool BaseCustomUIView::CanBack() const {
    log::Info("{} Can Back {}", GetObject().name, ui::NameOf(State()));
    if (State() != ui::Visibility::Visible) return false;
    if (HasPopupBeingShown()) log::Info("Has popupppppppp");
    return !HasPopupBeingShown();
}

}  // namespace game
