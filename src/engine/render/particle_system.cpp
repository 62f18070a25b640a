/*
 * Emits particles and ages them once a frame in OnLateFrame, then computes where each one is from
 * its age when drawn. Play only marks the burst as due; the next OnLateFrame emits it and goes on
 * with the steady rate until the duration is over.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/cell_random.h"

namespace bk {

REGISTER_TYPE(ParticleSystem, Play, Stop)

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::Play() {
  if (!IsLive()) return;
  _emitting = true;
  _burstIsDue = true;
  _elapsed = 0;
}

// Ageing comes before emission, so new particles are first drawn at age 0.
void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta();
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // The burst waits until now so that it comes from where the object has been put since it was spawned.
  if (std::exchange(_burstIsDue, false) && _emitting) {
    // Seeded from place and frame, so that systems in different places, or bursts at different
    // times, differ.
    _random = CellRandom(Position() * 100.0F, Time::Frame());
    Emit(_burst);
  }
  if (_emitting) {
    // Fractions carry over between frames: at 0.6 particles a frame, the first emits none and the
    // second emits one and keeps 0.2. Without looping, a long last frame counts only up to the end
    // of the duration.
    _owed += _rate * (_looping ? seconds : std::clamp(_duration - _elapsed, 0.0F, seconds));
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));
    _elapsed += seconds;
    if (_elapsed >= _duration) _looping ? Play() : Stop();
  }
  // Reached only in a frame that began with the system playing, so one that has not been played
  // yet is not destroyed.
  if (_destroyWhenDone && !IsPlaying()) GetEntity().Destroy();
}

void ParticleSystem::Emit(int count) {
  if (_sprites.empty()) return;
  const auto draw = [this](Vec2 range) { return _random.Range(range.x, range.y); };
  const Affine& place = GetEntity().LocalToWorld();
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Normalized(place.Vector(DirectionOf(draw(_direction))));
    _particles.push_back({.picture = _sprites[_random.Index(_sprites.size())],
                          .origin = place.Point(_random.InsideUnitCircle() * _area / 2.0F),
                          .velocity = heading * draw(_speed),
                          .age = 0,
                          .lifetime = std::max(draw(_lifetime), 1e-3F),
                          .scale = draw(_scale),
                          .angle = draw(_angle),
                          .spin = draw(_spin)});
  }
}

// A particle's flight is worked out from its age here, so one that nobody sees costs next to nothing.
void ParticleSystem::Draw(DrawList& list) {
  for (const Particle& particle : _particles) {
    const float age = particle.age;
    const float life = age / particle.lifetime;
    // Speed decays exponentially, so with a drag of 2 a particle coasts at most half its initial
    // velocity. Zero drag needs its own case to avoid dividing by zero.
    const float coasted = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    const Vec2 position = particle.origin + particle.velocity * coasted - Vec2(0, _gravity * age * age / 2);
    // Eases out: halfway through its life, a particle has made three quarters of its change in
    // scale.
    const float scale = particle.scale * glm::mix(1.0F, _endScale, life * (2 - life));

    Color color = _color + (_endColor.value_or(_color) - _color) * life;
    if (life < _fadeIn) color.a *= life / _fadeIn;
    // With a fade of 0.4, alpha is halved at 0.8 of the life. A fade of 0 never gets as far as the
    // division.
    if (1 - life < _fadeOut) color.a *= (1 - life) / _fadeOut;

    list.SetTransform(Affine::From(position, Rotation(particle.angle + particle.spin * age), Vec2(scale)));
    list.AddPicture(particle.picture, particle.picture.WorldRect(), {.color = color, .blend = _blend, .night = _night});
  }
}

}  // namespace bk
