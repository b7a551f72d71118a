#pragma once

#include "engine/ui/View.h"

namespace game {

using namespace engine;

/// Base of the game's full-screen views: it fills its parent, reports to the `SimpleViewController` and hears the back
/// button. A subclass that overrides `OnCreate` or `Start` calls this one's.
class BaseCustomUIView : public ui::View {
public:
    virtual std::string ViewId() const { return {}; }
    /// Whether a back press is this view's: it is fully visible, and no popup is open or hiding.
    virtual bool CanBack() const;

protected:
    void OnCreate() override;
    void Start() override;

    virtual void ExtraActionOnVisible();
    virtual void ExtraActionOnHidden();
    /// Called for every press; see `CanBack`.
    virtual void OnBackPressed() {}
};

}  // namespace game
