#pragma once

#include "game/modes/find/FindTheBrainrotManager.h"
#include "game/modes/find/QuestNPC.h"

namespace game {

/// A box of prizes. Walking into its trigger offers it, once a visit; opening spins it and reveals a prize.
class GachaBox : public QuestNPC {
public:
    /// Of the first four prizes; later ones are never drawn.
    static constexpr std::array<float, 4> kWeights{50, 35, 14, 1};
    static constexpr std::array<float, 4> kLuckyWeights{50, 35, 140, 10};

    GachaBox() { _NPCType = NPCType::GachaBox; }

    GachaBoxType boxType = GachaBoxType::Box1;
    Ref<Object> body;  ///< Spins and hops. The trigger stays still, so that the player does not enter it anew.
    Ref<ParticleSystem> luckyVfx;      ///< When a lucky opening begins.
    Ref<ParticleSystem> openLuckyVfx;  ///< When any opening ends.

    /// Ignored for another box's type, and during an opening.
    void OpenGacha(GachaBoxType type, bool isLucky);
    /// Null when there are no prizes.
    const BrainRootConfig* GetRandomFromPool(bool isLucky) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Start() override;

private:
    void Reveal(bool isLucky);
    /// Once no reveal is on show.
    Routine RevealWhenClear(const BrainRootConfig* prize);

    bool _isTrigger = false;  ///< The player has been counted as arrived.
    bool _isOpening = false;
};

}  // namespace game
