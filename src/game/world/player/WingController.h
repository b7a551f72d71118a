#pragma once

#include "game/world/Fwd.h"

namespace game {

/// Shows the equipped wings on the player's wing anchor.
class WingController : public Component {
public:
    void ShowWing();

protected:
    void Start() override;

private:
    Ref<Object> _wing;  ///< Pooled; empty while none is worn.
};

}  // namespace game
