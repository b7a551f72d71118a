#pragma once

#include "game/data/BrainRootConfig.h"
#include "game/world/player/PlayerTrigger.h"

namespace game {

/// A wishing well. Ads unlock it; then it swallows carried brainrots, and for every few gives one of its own variant,
/// which waits in it until it is taken, in a later run too. Both counts are kept in the player's data.
class WishController : public Component {
public:
    TypeWish _typeWish = TypeWish::Gold;
    int amountProcess = 3;  ///< Brainrots for one prize.
    int amountUnlock = 2;   ///< Ads.
    Ref<ui::Text> processText, titleText;
    Ref<ui::Image> processImage;
    Ref<ui::Button> dropButton;  ///< Its parent is hidden while a prize waits.
    Ref<ui::Button> unlockButton;
    Ref<ui::Text> _processUnlockText;
    Ref<Object> brainRootPoition;  ///< A child, where the prize stands.
    std::array<float, kRarityCount> _brainRootTiers = kRarityWeights;

    /// Remembers the player, and offers the drop button unless the well is locked.
    void ShowButton(ThirdPersonController& player);
    void HideButton();
    /// Takes what the remembered player carries.
    void DropButton();
    void OnClickUnlock();
    void SpawnBrainRoot();
    /// A kind of the well's variant, of a rarity drawn by the weights.
    const BrainRootConfig* GetRandomConfig() const;
    static RarityBrainRoot ConvertRarityBrainRoot(int index) { return game::ConvertRarityBrainRoot(index); }
    /// One of the well's variant of that rarity, each as likely as the next; null when there is none.
    const BrainRootConfig* RandomBrainRootConfigByRare(RarityBrainRoot rarity) const;
    std::vector<const BrainRootConfig*> GetBrainRootConfigsByRare(RarityBrainRoot rarity) const;

    void ActiveUi(bool active);
    void ShowProcessWish();
    void ShowTitleText();
    void RefreshUnlockState();
    /// Finds the count of ads watched: the text under the unlock button's third child.
    void InitUiComponents();

protected:
    void Start() override;

private:
    bool IsUnlocked() const;
    /// The count is full: a prize waits in the well, or is to be made again when the scene starts.
    bool IsPrizeOwed() const;
    /// Hides the drop UI while the prize waits. Made `again` as the scene starts, it is the one that was kept.
    void MakePrize(bool again);
    void PlacePrize(const BrainRootConfig& config, int level);
    void OnPrizeTaken();

    Ref<ThirdPersonController> _thirdPersonController;
    Ref<BrainRootController> _prize;  ///< Waiting in the well.
};

/// The trigger in front of a well.
class WishColliderPlayer : public PlayerTrigger {
public:
    Ref<WishController> wishController;

protected:
    void OnPlayerEnter(ThirdPersonController& player) override { wishController->ShowButton(player); }
    void OnPlayerExit() override { wishController->HideButton(); }
};

}  // namespace game
