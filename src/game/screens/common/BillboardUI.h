#pragma once

#include "engine/scene/Component.h"

namespace game {

using namespace engine;

/// Keeps its object parallel to the main camera, and its canvas before other world canvases.
class BillboardUI : public Component {
public:
    static constexpr int kSortingOrder = 32761;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
