#pragma once

#include <cstdint>

#include "engine/core/MessageBus.h"
#include "engine/scene/Prefab.h"

namespace game {

using namespace engine;

class ThirdPersonController;
struct ShopItemConfig;

/// The tabs of the shop.
enum class TypeShop { Skin, Wing, Pet };

/// The records of the message bus: `bus::Publish(Events::UpdateCoinEvent{coins})`.
namespace Events {

// The player

/// The player took a brainrot from a rival's base.
struct PlayerStealBrainRot {
    int IdBase = 0;
};
/// The brainrot taken from that base has been placed or wished away.
struct PlayerStealBrainRotDone {
    int IdBase = 0;
};
/// The player has picked a brainrot up, which wakes the boss.
struct PlayerKidNapBrainRot {
    bool KidNap = true;
};
struct UpdateCoinEvent {
    int64_t Coins = 0;  ///< The new balance.
};
struct UpdateNewPlayerForGamePlayEvent {
    Ref<game::ThirdPersonController> ThirdPersonController;
};
/// The player was hit, or dropped a brainrot.
struct OnPlayerInterruptedEvent {};

// The base and its offers

struct ResetTimeCountAdsBreakEvent {};
struct ActiveUiWishingWellEvent {};
struct UnlockFloorEvent {};
struct UnlockTunnelEvent {};
struct LockBaseEvent {};
struct UnLockBaseEvent {};
struct HidePopupLockBaseEvent {};
struct HidePopupProtectEvent {};
struct ActiveSlapProtectEvent {};
struct DisActiveSlapProtectEvent {};

// Equipment

struct UseGearEvent {};
struct UseGearSpingModuleEvent {
    int indexSpringModule = -1;  ///< The equipped gear's id, or -1.
};
struct GearEquipEvent {};
struct UpdateActiveWingEvent {};
struct UpdateActivePetEvent {};

// The shop. Its configs last for the whole run.

struct OnclickSkinShopItem {
    const ShopItemConfig* SkinShopConfig = nullptr;
};
struct ShowWingInfo {
    const ShopItemConfig* SkinShopConfig = nullptr;
};
struct ShowPetInfo {
    const ShopItemConfig* SkinShopConfig = nullptr;
};
struct UpdateTickSkinShopItem {
    const ShopItemConfig* SkinShopConfig = nullptr;
};
struct UpdateTickWingItem {
    const ShopItemConfig* SkinShopConfig = nullptr;
};
struct UpdateTickPetItem {
    const ShopItemConfig* SkinShopConfig = nullptr;
};
struct HighLightSkinShopEvent {
    const game::ShopItemConfig* ShopItemConfig = nullptr;
};
struct HighLightWingEvent {
    const game::ShopItemConfig* ShopItemConfig = nullptr;
};
struct HighLightPetEvent {
    const game::ShopItemConfig* ShopItemConfig = nullptr;
};
struct ShopPreviewEvent {
    Prefab model;
    game::TypeShop TypeShop = game::TypeShop::Skin;
};

}  // namespace Events

struct ToggleSoundEvent {
    bool IsOn = true;
};
struct ToggleMusicEvent {
    bool IsOn = true;
};

}  // namespace game
