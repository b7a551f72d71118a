#pragma once

#include "game/data/BrainRootSource.h"
#include "game/data/Rarity.h"
#include "game/world/Fwd.h"

namespace game {

/// A patch of the escape course that is kept stocked with brainrots of one rarity. They are its only children.
class BrainrotPool : public Component {
public:
    BrainRootSource data = BrainRootSource::Normal;  ///< Names the table that it draws from.
    RarityBrainRoot rarity = RarityBrainRoot::COMMON;
    int spawnCount = 10;
    Vec3 boxSize{10, 0, 10};

protected:
    void Start() override;

private:
    void PlaceOne();

    std::vector<const BrainRootConfig*> _configPool;
};

}  // namespace game
