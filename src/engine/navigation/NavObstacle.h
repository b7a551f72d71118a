#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A box that agents must walk round while it is live and `carving`; paths are found anew when it comes or goes. It
/// stops no character. Each change or move bakes the tiles under it again, so it suits gates rather than vehicles.
class NavObstacle : public Component {
public:
    Vec3 size{1};  ///< In the object's space, like the centre.
    Vec3 centre{};
    bool carving = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
