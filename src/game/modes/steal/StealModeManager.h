#pragma once

#include "engine/audio/AudioClip.h"
#include "game/data/Rarity.h"
#include "game/modes/ModeManager.h"

namespace game {

/// What the main mode and the escape mode share: brainrots are fetched and carried through a gate into the slots of a
/// base, and a beginner is guided to both. At most one guide runs at a time.
class StealModeManager : public ModeManager {
public:
    std::vector<Ref<SlotController>> playerSlotBase;
    std::vector<Ref<SlotController>> botSlotBase;  ///< The slots of the rivals' bases.
    AudioClip stoleBrainrotWarningSound;

    /// Absent at home and on the find maps.
    static Ref<StealModeManager> Current();

    /// Guides the player to a brainrot.
    void AutoFindBrainrot();
    /// Guides the player to a free slot.
    void AutoFindSlot();
    /// Stops the running guide, and leaves the line as it is.
    void ResetTUT();
    void HideMoveToSlotTUT();

    /// The open, empty slot of the player's base that is nearest to the player, or null.
    SlotController* GetFreeSlot() const;
    /// Places the carried brainrot there; with a full base it stays carried.
    void MoveBrainrotToSlot(ThirdPersonController& player);
    void PlayStoleBrainrotWarningSound() const;
    /// Forgets the slots.
    void Clear();

    /// The parent of the free brainrots that a thief of this speed goes for, or null.
    virtual Object* HuntingGround(float thiefSpeed) const = 0;
    /// The player has put a brainrot into a slot.
    virtual void OnBrainrotPlaced(RarityBrainRoot rarity) = 0;
    /// A free brainrot has left the map some other way: its life has ended, or a rival has taken it home.
    virtual void OnBrainrotLost(RarityBrainRoot /*rarity*/) {}
    /// The player has collected a slot's coins.
    virtual void OnCoinsCollected() {}

protected:
    explicit StealModeManager(float slotGuideDelay) : _slotGuideDelay(slotGuideDelay) {}

    void Start() override;
    int KindsCollected() const override;
    /// The brainrot to send a beginner to, or null.
    virtual Object* NearestBrainrot(Vec3 from) const = 0;
    /// Runs a guide in place of the present one.
    void StartGuide(Routine guide);

private:
    float _slotGuideDelay;
    Handle _guide;
    Handle _slotGuide;  ///< Names `_guide` while that is the slot guide.
};

}  // namespace game
