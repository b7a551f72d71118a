/*
 * Holds the recipes for shared particle effects, and Add, which puts one on a new child of an
 * object. Each recipe returns a fresh ParticleSettings by value, so a caller may change its copy
 * before passing it to Add without touching other uses. Fields that a recipe leaves out keep the
 * defaults of ParticleSettings.
 */
#include "content/world/Effects.h"

namespace content::effects {

ParticleSystem& Add(Object& parent, std::string name, ParticleSettings settings, Vec3 position) {
    return parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(settings));
}

// Starts out downward, but gravity points up here, so the puffs lift again while they grow and
// drag slows them.
ParticleSettings Dust() {
    return {.burst = 9,
            .lifetime = {0.35f, 0.55f},
            .speed = {7, 11},
            .size = {1.1f, 1.7f},
            .endSize = 1.8f,
            .spin = {-90, 90},
            .direction = {0, -1, 0},
            .cone = 100,
            .gravity = {0, 9, 0},
            .drag = 4,
            .colors = {Color::Hex(0xfff6e2, 0.85f)}};
}

// Alone among these effects it names Clock::Real, so its timing is not tied to the clock the
// others use.
ParticleSettings Hit() {
    return {.sprite = Sprite("fx/star"),
            .burst = 10,
            .lifetime = {0.3f, 0.5f},
            .speed = {12, 22},
            .size = {1.1f, 2},
            .endSize = 0.3f,
            .spin = {-400, 400},
            .cone = 180,
            .drag = 4,
            .colors = {Color::Hex(0xffe14a), kWhite, Color::Hex(0xff9330)},
            .clock = Clock::Real};
}

ParticleSettings Confetti() {
    return {.sprite = Sprite("fx/star"),
            .burst = 28,
            .lifetime = {0.8f, 1.2f},
            .speed = {12, 24},
            .size = {0.8f, 1.4f},
            .endSize = 0.6f,
            .spin = {-300, 300},
            .cone = 65,
            .gravity = {0, -24, 0},
            .drag = 1.5f,
            .colors = {Color::Hex(0xff4d7d), Color::Hex(0xffd92e), Color::Hex(0x3fd0ff), Color::Hex(0x7dff5a),
                       Color::Hex(0xc07bff)}};
}

// The burst of 12 is followed by 45 a second for 0.4 seconds, 18 more, so about 30 sparks in all.
ParticleSettings Upgrade() {
    return {.sprite = Sprite("fx/spark"),
            .burst = 12,
            .rate = 45,
            .duration = 0.4f,
            .lifetime = {0.6f, 0.9f},
            .speed = {8, 16},
            .size = {1.2f, 2.4f},
            .endSize = 0.3f,
            .box = {7, 1, 7},
            .colors = {Color::Hex(0x8dff5a), Color::Hex(0xfff26b), kWhite}};
}

// Gravity and lifetime are matched so that coins go up and come back down before they vanish:
// leaving drag aside, one thrown straight up at 20 turns after about 0.36 seconds and is back
// after 0.73.
ParticleSettings Coins() {
    return {.sprite = Sprite("icons/coin"),
            .burst = 12,
            .lifetime = {0.6f, 0.85f},
            .speed = {16, 24},
            .size = {1.1f, 1.6f},
            .spin = {-200, 200},
            .cone = 28,
            .gravity = {0, -55, 0}};
}

ParticleSettings Flames() {
    return {.sprite = Sprite("fx/flame"),
            .rate = 16,
            .lifetime = {0.5f, 0.9f},
            .speed = {4, 7},
            .size = {1.8f, 3},
            .endSize = 0.3f,
            .box = {4, 3, 4},
            .sway = 0.3f,
            .colors = {Color::Hex(0xffd42e), Color::Hex(0xff9a1f)},
            .endColor = Color::Hex(0xff3b1f),
            .local = true,
            .drawDistance = 150};
}

// With 50 a second that live about 0.35 seconds, some 17 are in the air at a time.
ParticleSettings Exhaust() {
    return {.rate = 50,
            .lifetime = {0.25f, 0.45f},
            .speed = {9, 13},
            .size = {0.7f, 1},
            .endSize = 1.8f,
            .direction = {0, -1, 0},
            .cone = 10,
            .box = {1, 0, 0},
            .colors = {Color::Hex(0xffd42e)},
            .endColor = Color::Hex(0xff5a1f),
            .playOnEnable = true};
}

ParticleSettings Sparkles(Color color, Vec3 box) {
    return {.sprite = Sprite("fx/spark"),
            .rate = 7,
            .lifetime = {0.7f, 1.2f},
            .speed = {1, 2.5f},
            .size = {0.7f, 1.3f},
            .endSize = 0.4f,
            .box = box,
            .colors = {color, kWhite},
            .local = true,
            .playOnEnable = true,
            .drawDistance = 120};
}

// `drift` gives both the heading and the top speed: {0, -10, 0} falls at 6 to 10. It must not be
// zero, which has no direction. The burst puts one second's worth in the air at once; with lives
// of 3 to 5 seconds the air settles at about four times `rate`.
ParticleSettings Weather(const char* sprite, Vec3 drift, Spread size, std::vector<Color> colors, float rate) {
    return {.sprite = Sprite(std::string("fx/") + sprite),
            .burst = static_cast<int>(rate),
            .rate = rate,
            .lifetime = {3, 5},
            .speed = {Length(drift) * 0.6f, Length(drift)},
            .size = size,
            .direction = Normalized(drift),
            .cone = 15,
            .box = {130, 50, 130},
            .sway = 1,
            .colors = std::move(colors),
            .aroundCamera = true};
}

}  // namespace content::effects
