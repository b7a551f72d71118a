#pragma once

#include "game/world/Fwd.h"

namespace game {

/// What the managers of all modes share: the player's start point, the guide line, and the questions that the world
/// asks of whichever mode is running.
class ModeManager : public Component {
public:
    Ref<Object> beginPos;
    Ref<TutorialController> _tutorial;

    /// The manager of the loaded scene; absent at home.
    static Ref<ModeManager> Current();

    /// Added to the player's walking speed.
    virtual float PlayerSpeedBonus() const { return 0; }
    /// Whether brainrots of this kind wear the tick.
    virtual bool MarksAsFound(const BrainRootConfig& /*config*/) const { return false; }
    /// The player's body has started, at `beginPos`.
    virtual void OnPlayerStart(ThirdPersonController& /*player*/) {}

protected:
    void OnEnable() override;

    /// How many kinds count as collected here. A player with more than one needs no guide.
    virtual int KindsCollected() const = 0;

    /// Shows the guide line from the player to `target`, if both exist.
    void PointAt(Object* target) const;
    /// Points a beginner at what `findTarget` gives for the player's position, after `firstWait` seconds and then
    /// every five.
    Routine Guide(float firstWait, std::function<Object*(Vec3)> findTarget);
};

}  // namespace game
