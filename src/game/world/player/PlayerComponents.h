#pragma once

#include "engine/audio/AudioClip.h"
#include "game/world/Fwd.h"

// The small components of the player's body and skin.
namespace game {

/// Sits on a gear model.
class PlayerAttack : public Component {
public:
    int damage = 10;  ///< How many units a hit throws an opponent.
};

/// The body's sound effects.
class PlayerSound : public Component {
public:
    AudioClip soundOnLand, soundJump, soundHit, soundCatchBrainrot, soundFoot, soundJetpack, soundExplode;

    void SoundOnLand() const { Play(soundOnLand); }
    void SoundJump() const { Play(soundJump); }
    void SoundHit() const { Play(soundHit); }
    void SoundCatchBrainrot() const { Play(soundCatchBrainrot); }
    void SoundFoot() const { Play(soundFoot); }
    void SoundJetpack() const { Play(soundJetpack); }
    void SoundExplode() const { Play(soundExplode); }

private:
    static void Play(const AudioClip& clip);
};

/// The look of the shield around the body.
class PlayerShieldVfx : public Component {
public:
    Ref<ParticleSystem> shieldParticles;
    Ref<Object> testActiveShield;  ///< The bubble.

    void PlayParticles(bool isPlay);

protected:
    void Start() override { PlayParticles(false); }
};

/// Marks a skin model and gives access to its animator.
class SkinPlayer : public Component {
public:
    Animator* GetAnimator() const;
    /// The skin's share of the landing event: the body makes the sound.
    void OnLand() {}
};

/// Keeps a held item on a hand bone that is not its parent.
class WeaponHandFollower : public Component {
public:
    Ref<Object> handBone;

    void EnableFollow(bool follow) { SetEnabled(follow); }

protected:
    void LateUpdate() override;
};

/// Tells the camera which point of the body to orbit.
class PlayerGetTargetCamera : public Component {
public:
    Ref<Object> targetCamera;

    Ref<Object> TargetCamera() const { return targetCamera; }
};

}  // namespace game
