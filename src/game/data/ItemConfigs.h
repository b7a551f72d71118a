#pragma once

#include "engine/core/Sprite.h"
#include "engine/scene/Prefab.h"
#include "game/data/Rarity.h"

namespace game {

using namespace engine;

/// What everything that the player can own has in common. Configs last for the whole run.
struct ItemConfig {
    int ID = 0;  ///< Its position in the table plus 1.
    std::string name;
    bool unLocked = false;  ///< Owned from the start.
    int price = 0;
    Sprite icon;
    std::string model;
};

/// A skin, a wing or a pet.
struct ShopItemConfig : ItemConfig {
    RarityBrainRoot rarity = RarityBrainRoot::COMMON;
    Sprite bg;      ///< A white glow to go behind the icon, for tinting with the colour of the rarity.
    Prefab prefab;  ///< "Skin/<ID>", "Wing/<ID>" or "Pet/<ID>".
};

struct SkinShopConfig : ShopItemConfig {};
struct WingConfig : ShopItemConfig {};
struct PetConfig : ShopItemConfig {
    bool flying = false;
};

struct GearConfig : ItemConfig {
    std::string discription;
};

}  // namespace game
