/*
 * Passes calls on to the sound manager, the particles and the animator, and pins a held item to
 * its bone.
 */
#include "game/world/player/PlayerComponents.h"

#include "engine/audio/SoundManager.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"

namespace game {

void PlayerSound::Play(const AudioClip& clip) {
    Sounds().PlaySound(clip);
}

void PlayerShieldVfx::PlayParticles(bool isPlay) {
    testActiveShield->SetActive(isPlay);
    if (isPlay) {
        shieldParticles->Play();
    } else {
        shieldParticles->Stop();
    }
}

Animator* SkinPlayer::GetAnimator() const {
    return Get<Animator>();
}

void WeaponHandFollower::LateUpdate() {
    // Copies the bone's pose outright, with no offset of its own; without a bone the item stays
    // put.
    if (handBone) GetObject().SetPosition(handBone->Position()).SetRotation(handBone->Rotation());
}

}  // namespace game
