#pragma once

#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/graphics/Drawable.h"

namespace engine {

/// Each particle draws its own value from `min` to `max`.
struct Spread {
    float min = 0;
    float max = min;
};

struct ParticleSettings {
    /// The white drawings in assets/sprites/fx: puff, spark, star, snowflake, flame, note, zzz, ring, glow and rays.
    Sprite sprite{"fx/puff"};
    int burst = 0;       ///< Particles at the moment of `Play`.
    float rate = 0;      ///< Particles a second while it plays.
    float duration = 0;  ///< Seconds for which `rate` holds; 0 is until `Stop`.
    Spread lifetime{1};
    Spread speed{0};
    Spread size{1};
    float endSize = 1;  ///< Relative to the size at birth.
    Spread spin{0};     ///< Degrees a second. Particles that spin are born at any angle, others upright.
    Vec3 direction{0, 1, 0};
    float cone = 0;                     ///< Degrees by which they may stray from `direction`; 180 is all round.
    Vec3 box{};                         ///< Full extents of the volume in which they are born.
    Vec3 gravity{};                     ///< Acceleration.
    float drag = 0;                     ///< Rate at which they lose their first speed, per second.
    float sway = 0;                     ///< Reach of a sideways drift to and fro.
    std::vector<Color> colors{kWhite};  ///< Each takes one. All fade in briefly, and out toward their end.
    std::optional<Color> endColor;
    bool additive = false;      ///< Adds light; shows poorly against bright ground.
    bool local = false;         ///< Particles move and scale with the object instead of staying in the world.
    bool aroundCamera = false;  ///< Weather: `box` repeats through the world and is seen around the camera.
    bool playOnEnable = false;
    Clock clock = Clock::Game;
    float drawDistance = 250;
};

/// Emits sprites from its object. `Play`, `Stop` and `Clear` reach the systems on its descendants too, so an effect may
/// be made of several. Deactivating it stops and clears it.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

    ParticleSettings settings;

    /// Starts over with a new burst; particles that are alive stay. Does nothing on an inactive object.
    void Play();
    /// Ends the emission and lets the particles live out.
    void Stop();
    void Clear();
    /// Emitting, or some particle is still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Only the birth is stored: the rest follows from the age, and is worked out when drawn.
    struct Particle {
        Vec3 origin, velocity;
        double birth;
        float lifetime, size, angle, spin;
        Color color;
    };

    void LateUpdate() override;
    void Begin();
    void Emit();
    Vec3 PositionOf(const Particle& particle, float age) const;

    std::vector<Particle> _particles;
    Random _random;  ///< Its own, so that effects leave the game's rolls alone.
    bool _emitting = false;
    float _elapsed = 0;
    float _owed = 0;  ///< Particles due but not yet born.
};

}  // namespace engine
