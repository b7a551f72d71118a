#pragma once

#include "engine/ui/Container.h"

namespace engine::ui {

/// A full screen of UI, on or under a canvas. A subclass that overrides `Start` calls this one's.
class View : public Container {
public:
    bool showOnStart = true;  ///< Otherwise it goes inactive when it starts, until `Show`.

protected:
    void Start() override;
};

}  // namespace engine::ui
