#pragma once

#include "engine/graphics/Animator.h"

namespace game::ChangeAnimation {

/// Blends into a state over a tenth of its length; does nothing for an absent animator.
inline void Play(const engine::Ref<engine::Animator>& animator, std::string_view animName) {
    constexpr float kBlendShare = 0.1f;
    if (animator) animator->CrossFade(animName, kBlendShare * animator->StateSeconds(animName));
}

}  // namespace game::ChangeAnimation
