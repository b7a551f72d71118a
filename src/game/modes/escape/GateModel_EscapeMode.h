#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/data/Rarity.h"

namespace game {

/// The barrier before the pool of a rarity. A rewarded ad opens all gates of that rarity for good.
class GateModel_EscapeMode : public Component {
public:
    RarityBrainRoot rarity = RarityBrainRoot::COMMON;
    Ref<Object> gateModel;
    Ref<Object> lockObj;  ///< The lock, with its button.
    AudioClip unlockSound;

    void UpdateState();
    void Unlock();

protected:
    void Start() override { UpdateState(); }

private:
    std::string UnlockKey() const { return "UNLOCK_GATE_" + ToString(rarity); }
};

}  // namespace game
