#pragma once

#include "game/world/Fwd.h"

namespace game {

/// Keeps the equipped pet in the scene. A new one sets out for the player from this object's place.
class PetManager : public Component {
public:
    void ShowPet();

protected:
    void Start() override;

private:
    Ref<Object> _pet;  ///< Pooled; empty while none is equipped.
};

}  // namespace game
