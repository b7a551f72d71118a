#include "engine/graphics/ParticleSystem.h"

#include "engine/graphics/DrawList.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kFadeInShare = 0.08f;  ///< Of a particle's life.
constexpr float kFadeOutShare = 0.4f;
constexpr float kSwayRate = 2.2f;  ///< Radians a second.
constexpr float kHighestRoof = 30;

/// 1 for a particle clear of the line from a following camera to what it follows, easing down to `kSeenThrough` on
/// it, so that a puff drifting across does not hide the followed body. What is around the focus itself stays whole.
float OpacityBesideSight(const Viewpoint& view, Vec3 position, float reach) {
    constexpr float kEasing = 1.5f;  ///< Of distance, beyond the particle's own reach.
    if (!view.Follows()) return 1;
    const Vec3 sight = view.focus - view.eye;
    const float along = glm::dot(position - view.eye, sight) / glm::dot(sight, sight);
    if (along <= 0 || along >= 1) return 1;
    const float onSight = 1 - Clamp01((Distance(position, view.eye + sight * along) - reach) / kEasing);
    const float offFocus = Clamp01((Distance(position, view.focus) - reach - kClearOfFocus) / kEasing);
    return Lerp(1.f, kSeenThrough, onSight * offFocus);
}

/// Evenly spread over the directions within `degrees` of `axis`.
Vec3 DirectionInCone(Random& random, Vec3 axis, float degrees) {
    const float along = random.Float(std::cos(Radians(degrees)), 1), turn = random.Float(0, 2 * kPi);
    const Vec3 forward = Normalized(axis);
    const Vec3 side = Normalized(glm::cross(forward, std::abs(forward.y) < 0.9f ? kUp : kRight));
    const Vec3 across = side * std::cos(turn) + glm::cross(forward, side) * std::sin(turn);
    return forward * along + across * std::sqrt(std::max(0.f, 1 - along * along));
}

bool IsUnderRoof(Vec3 place) {
    return physics::Raycast({place, kUp}, kHighestRoof, {{kDefaultLayer}}).has_value();
}

}  // namespace

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Begin() {
    if (!IsActive() || !IsEnabled()) return;
    _random = Random(GetObject().Id() * 7919ull + Time::Frame() * 104729ull + settings.burst);
    _emitting = true;
    _elapsed = 0;
    _owed = static_cast<float>(settings.burst);
}

/// Births wait for the end of the frame, so an effect may be moved into place after `Play`.
void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const double now = Time::Now(settings.clock);
    std::erase_if(_particles, [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    if (_emitting) {
        _elapsed += Time::Delta(settings.clock);
        for (_owed += settings.rate * Time::Delta(settings.clock); _owed >= 1; --_owed) Emit();
        _emitting = settings.rate > 0 && (settings.duration <= 0 || _elapsed < settings.duration);
    }
}

void ParticleSystem::Emit() {
    const auto draw = [&](Spread spread) { return _random.Float(spread.min, spread.max); };
    const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
    Particle particle{.origin = (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * settings.box,
                      .velocity = DirectionInCone(_random, settings.direction, settings.cone),
                      .birth = Time::Now(settings.clock),
                      .lifetime = draw(settings.lifetime),
                      .size = draw(settings.size),
                      .angle = spins ? _random.Float(0, 360) : 0,
                      .spin = draw(settings.spin),
                      .color = _random.Pick(settings.colors)};
    particle.velocity *= draw(settings.speed);
    if (!settings.local && !settings.aroundCamera) {
        particle.origin = GetObject().ToWorld(particle.origin);
        particle.velocity = GetObject().Rotation() * particle.velocity;
    }
    _particles.push_back(particle);
}

Vec3 ParticleSystem::PositionOf(const Particle& particle, float age) const {
    const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    // The drawn lifetime and origin serve as each particle's own phase.
    const float phase = (particle.lifetime + particle.origin.x) * 97;
    const Vec3 drift = YawDirection(Degrees(phase)) * (settings.sway * std::sin(age * kSwayRate));
    return particle.origin + particle.velocity * coasted + settings.gravity * (age * age / 2) + drift;
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty() || (!settings.aroundCamera && list.DistanceTo(Position()) > settings.drawDistance)) return;
    const Vec3 right = list.view.rotation * kRight, up = list.view.rotation * kUp;
    const float scale = settings.local ? std::abs(GetObject().WorldScale().x) : 1;
    const Vec3 box = glm::max(settings.box, 1.f);
    const Vec3 boxCorner = list.view.eye + list.view.rotation * kForward * (box.z * 0.35f) - box / 2.f;
    // From outside, weather in a room passes for weather in front of it, so the rays can be spared.
    const bool keepsOutside = settings.aroundCamera && IsUnderRoof(list.view.eye);

    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(Time::Now(settings.clock) - particle.birth);
        const float share = age / particle.lifetime;
        const float reach = particle.size * scale * Lerp(1.f, settings.endSize, share) / 2;
        Vec3 position = PositionOf(particle, age);
        if (settings.local) position = GetObject().ToWorld(position);
        if (settings.aroundCamera) position = boxCorner + glm::mod(position - boxCorner, box);
        if (!list.Sees(position, reach) || (keepsOutside && IsUnderRoof(position))) continue;

        Color color = Lerp(particle.color, settings.endColor.value_or(particle.color), share);
        color.a *= Clamp01(0.3f + share / kFadeInShare) * Clamp01((1 - share) / kFadeOutShare);
        // One that brushes the lens would cover the picture. Weather falls all round the camera, so it fades from
        // farther away, before a flake looms over the player.
        const float closest = settings.aroundCamera ? 8.f : 4.f, fading = settings.aroundCamera ? 12.f : 4.f;
        color.a *= Clamp01((list.DistanceTo(position) / reach - closest) / fading) *
                   OpacityBesideSight(list.view, position, reach);
        if (!(color.a > 0)) continue;
        const float angle = Radians(particle.angle + particle.spin * age);
        const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * reach;
        list.quads.push_back({&settings.sprite, position, right * turn.x + up * turn.y, up * turn.x - right * turn.y,
                              color, settings.additive});
    }
}

}  // namespace engine
