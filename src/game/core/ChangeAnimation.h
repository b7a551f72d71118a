#pragma once

#include "engine/graphics/Animator.h"

namespace game::ChangeAnimation {

/// Blends briefly into a state; does nothing for an absent animator.
inline void Play(const engine::Ref<engine::Animator>& animator, std::string_view animName) {
    constexpr float kBlendSeconds = 0.1f;
    if (animator) animator->CrossFade(animName, kBlendSeconds);
}

}  // namespace game::ChangeAnimation
