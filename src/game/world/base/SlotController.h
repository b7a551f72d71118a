#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Observable.h"
#include "game/data/BrainRootConfig.h"
#include "game/data/PlayerData.h"
#include "game/world/player/PlayerTrigger.h"

namespace game {

/// The effects of a slot.
class SlotVFX : public Component {
public:
    Ref<ParticleSystem> upgradeParticles, collectCoinParticles;

    void PlayUpgradePS();
    void PlayCollectPS();
};

/// One place of a base. It holds at most one brainrot and counts up its income. The player collects that by stepping
/// onto the slot's own trigger, and upgrades or sells the brainrot; on a rival's base the player can rob it instead.
/// The buttons' side is in SlotButtons.cpp.
class SlotController : public Component {
public:
    using SaveDataSlot = game::SaveDataSlot;

    Ref<Object> BrainRootPoition;  ///< A child, where the brainrot stands.
    Ref<ui::Canvas> UICanvasCash, UICanvasButton;
    /// The groups of buttons for one's own filled slot, one's own empty slot and a rival's filled slot.
    Ref<Object> haveBrainRootButton, haveNotBrainRootButton, stealBrainRootButton;
    Ref<ui::Button> sellButton, pickUpButton, placeButton, stealButton, upgradeButton;
    Ref<ui::Text> CoinCollect, infoUpgrade, coinUpgrade, priceSellText;
    float infoUpgradeLift = 0;  ///< Canvas units by which the level's label makes room for the cost.
    Ref<Object> handTutorial;   ///< Points a beginner at the upgrade button.
    Ref<SlotVFX> slotVFX;
    AudioClip collectSound, upgradeSound;
    std::array<float, kRarityCount> _brainRootTiers = kRarityWeights;

    Ref<ThirdPersonController> _thirdPersonController;  ///< The player at the slot, or the one who is placing.
    bool IsColliderWithPlayer = false;                  ///< The player stands in the button trigger.
    bool IsColliderCollectWithPlayer = false;           ///< The player has collected and not left yet.

    void SetIdSlot(int idBase, int idFloor, int idSlot);
    int GetIdSlot() const { return _idSlot; }
    int GetIdFloor() const { return _idFloor; }
    bool HaveBrainRoot() const { return static_cast<bool>(_brainRootController); }
    Ref<BrainRootController> BrainRoot() const { return _brainRootController; }
    int64_t UncollectedCoins() const { return _increaseCoins.Get(); }
    /// Where the coins fly from: the first child of the first child.
    Object& GetPointReviseCoin() const { return GetObject().Child(0).Child(0); }

    /// Takes a brainrot in and starts its income. The sell price is fixed here.
    void SetUp(BrainRootController& brainrot);
    void SetBrainRootToSlot(BrainRootController& brainrot) { SetUp(brainrot); }
    /// Returns the brainrot to the pool and drops its uncollected coins.
    void RemoveBrainRoot();
    void SpawnBrainRootForSlotNpc();
    /// A normal kind of a rarity drawn by the weights; null when there is none.
    const BrainRootConfig* GetRandomConfig() const;
    static RarityBrainRoot ConvertRarityBrainRoot(int index) { return game::ConvertRarityBrainRoot(index); }
    /// One normal kind of that rarity, each as likely as the next; null when there is none.
    static const BrainRootConfig* RandomBrainRootConfigByRare(RarityBrainRoot rarity);
    static std::vector<const BrainRootConfig*> GetBrainRootConfigsByRare(RarityBrainRoot rarity);
    static Prefab GetBrainRootPrefab(int id);

    /// A record of an unknown kind is skipped, and a level outside the table becomes the nearest one.
    void LoadSlot(const SaveDataSlot& record);
    /// As `SetUp`, but the display shows the coins that are waiting.
    void SetUpForLoadSlot(BrainRootController& brainrot);
    std::optional<SaveDataSlot> SaveSlot() const;
    static int ConvertFromBrainRootSourceToIndex(BrainRootSource source) { return static_cast<int>(source); }
    static BrainRootSource ConvertFromIndexToBrainRootSource(int index) { return static_cast<BrainRootSource>(index); }

    /// Hands the brainrot to a rival. The slot must be filled; its uncollected coins wait for the next brainrot.
    BrainRootController& BotSteal(Object& thief);
    void BotDropBrainrot(BrainRootController& brainrot) { SetUp(brainrot); }

    void IncreaseCoins();
    /// The hop at a collection.
    void LiftBrainrot();
    /// Walks the brainrot to its stand from wherever it is.
    void MoveBrainrotToSlot();

    void ShowButton(ThirdPersonController& player);
    void HideButton();
    /// Places what `_thirdPersonController` carries.
    void OnClickPlaceButton();
    void OnUpgrateButton();
    void OnClickSellButton();
    void OnClickPickUpButton();
    void OnClickStealButton();
    void ShowInfoUpgradeButton();
    void ShowPriceSellText(int64_t price);
    void ShowIncreaseCoins(int64_t amount);
    /// Has the buttons drawn over everything else in the world.
    void SetUp();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool IsPlayers() const { return _idBase == 0; }
    /// Empties the slot without touching the brainrot or the counter.
    Ref<BrainRootController> LetGo();
    void Collect();
    void Rob();

    int _idBase = 0, _idFloor = 0, _idSlot = 0;
    Ref<BrainRootController> _brainRootController;
    Observable<int64_t> _increaseCoins;
    int64_t _priceSell = 0;
    bool _isPlaced = true;  ///< False while the brainrot walks to its stand.
    Handle _income, _liftTween;
};

/// The wider trigger around a slot, within which its buttons are offered.
class SlotColliderPlayer : public PlayerTrigger {
public:
    Ref<SlotController> _slotController;

protected:
    void OnPlayerEnter(ThirdPersonController& player) override;
    void OnPlayerExit() override;
};

}  // namespace game
