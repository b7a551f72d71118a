#pragma once

#include "engine/core/Signal.h"
#include "game/data/BrainRootConfig.h"
#include "game/world/Fwd.h"

namespace game {

enum class BrainRootSpawnType {
    PlayArea,  ///< Free in the world, with a lifetime.
    BaseArea,  ///< In a slot or a well, for good.
};

/// A brainrot in a scene: its kind, level and income, its card and steal button, and its lifetime while it lies free.
/// It comes from the pool and carries nothing over from its last life. Every spawner calls `Init` at once.
class BrainRootController : public Component {
public:
    Ref<ui::Text> timerText, nameText, rareText, moneyPerSecondText, levelText;
    Ref<ui::Button> stealButton;
    Ref<Object> stealCanvas;  ///< What is shown and hidden to offer the button.
    Ref<Object> tickObj;      ///< The find mode's mark of a known kind.
    Ref<ParticleSystem> fireMutationVFX;

    Ref<SlotController> slotTemp;  ///< The slot that it was last set into.
    int Level = 1;                 ///< Set before `Init` for `BaseArea`; drawn by `Init` for `PlayArea`.
    bool InPlayArea = false;       ///< From a free spawn until it is carried out of the play area.
    bool InWish = false;           ///< It waits in a wishing well.
    Signal<Ref<BrainRootController>> OnCaught;

    void Init(const BrainRootConfig& config, BrainRootSpawnType spawnType);
    /// Throws before the first `Init`.
    const BrainRootConfig& Config() const;

    /// Marks it taken, unless it is already or the player beside it has no free hands. Says whether it did.
    bool Catch();
    bool IsKidNapped() const { return _kidNapped; }
    void SetKidNapped(bool kidNapped) { _kidNapped = kidNapped; }
    void SetSpawnType(BrainRootSpawnType spawnType) { _spawnType = spawnType; }
    /// Puts it in the arms of the player or a rival: taken, weightless, its lifetime halted.
    void RideOn(Object& carrier);
    /// Frees it again under `parent`, or at the root for null, and lets its lifetime run on.
    void FallFrom(const Object& carrier, Object* parent);
    void SetActiveGravity(bool active);

    /// Offers the steal button to a player who has free hands, unless it is taken or stands in a slot.
    void ShowButton(ThirdPersonController& player);
    void HideButton();
    bool IsButtonShown() const { return stealCanvas->IsActiveSelf(); }
    void ShowButtonForWish();

    /// Runs the lifetime on from what is left; one that never had a lifetime gets a fresh one.
    void StartCoolDown();
    void StopCoroutine();
    int TimeExist() const { return _timeExist; }
    /// Returns it to the pool, except on a find map.
    void DespawnBrainRot();
    /// The play area keeps no list of its brainrots, so there is nothing to strike it from.
    void RemoveFromPlayArea() {}

    int64_t MoneyPerSecond() const { return _moneyPerSecond; }
    void RecalculateMoneyPerSecond();
    void RefreshUiInfo();

    bool HasFireMutation() const { return _hasFireMutation; }
    /// Call before `Init`, or recalculate the income.
    void SetFireMutation(bool burning);
    void ApplyMutationVisual();

    /// Shows the tick if the find mode's collection holds this kind.
    void ActiveTick();
    void ShowTick();
    bool IsTickShow() const { return tickObj && tickObj->IsActive(); }

    void OnDespawn() override;

protected:
    void OnEnable() override { ApplyMutationVisual(); }

private:
    void SetUpOnce();
    void InitUI();
    void OnStealPressed();
    void SetTimeExist(int seconds);
    Routine CountDownLife();
    void EndLife();

    const BrainRootConfig* _config = nullptr;
    BrainRootSpawnType _spawnType = BrainRootSpawnType::PlayArea;
    Ref<ThirdPersonController> _thirdPersonController;  ///< The player to whom the button is offered.
    Handle _lifetime;
    int _timeExist = 0;  ///< Seconds left.
    int64_t _moneyPerSecond = 0;
    bool _kidNapped = false;
    bool _hasFireMutation = false;
};

}  // namespace game
