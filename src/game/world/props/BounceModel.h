#pragma once

#include "game/world/Fwd.h"

namespace game {

/// The strength of a bounce pad. It sits on the pad's solid collider, which is tagged `tags::kBounce`.
class BounceModel : public Component {
public:
    float force = 0;  ///< The upward speed that the pad gives.
};

}  // namespace game
