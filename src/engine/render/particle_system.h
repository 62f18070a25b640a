#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/drawable.h"

namespace bk {

/// Throws out short-lived pictures: a burst when it starts, and a steady rate for its duration. Particles stay in the
/// world where they were born and are measured in world units. Fields given as [min, max] are drawn for each particle.
class ParticleSystem final : public Drawable {
 public:
  ParticleSystem() : Drawable(SortingLayer::Effects) {}

  /// Starts from the beginning; particles already out live on.
  void Play();
  /// Emits no more.
  void Stop() { _emitting = false; }
  /// Emitting, or with particles still out.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  std::size_t ParticleCount() const { return _particles.size(); }

  void Draw(DrawList& list) override;
  bool MayShowIn(const Rect& /*view*/) const override { return !_particles.empty(); }

 private:
  struct Particle {
    Picture picture;
    Vec2 origin;
    Vec2 velocity;
    float age;
    float lifetime;
    float scale;
    float angle;
    float spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Emit(int count);

  // These two come first because they are all that an idle system reads, and every unit carries one.
  std::vector<Particle> _particles;
  bool _emitting = false;

  /// Each particle takes one of these.
  std::vector<Picture> _sprites;
  bool _playOnEnable = true;
  bool _looping = false;
  /// Destroys its object once it has played and the last particle has gone.
  bool _destroyWhenDone = false;
  float _duration = 1;
  int _burst = 0;
  /// Particles a second.
  float _rate = 0;
  Vec2 _lifetime{0.5F};
  /// The width and height of the ellipse that they are born in.
  Vec2 _area{0};
  /// Degrees from the x axis.
  Vec2 _direction{0, 360};
  Vec2 _speed{1};
  /// How quickly the air slows them, per second.
  float _drag = 0;
  /// Downwards; a negative one lifts.
  float _gravity = 0;
  Vec2 _scale{1};
  /// What the scale has been multiplied by at the end of life.
  float _endScale = 1;
  Vec2 _angle{0};
  Vec2 _spin{0};
  Color _color;
  std::optional<Color> _endColor;
  /// The shares of its life over which a particle appears and disappears.
  float _fadeIn = 0;
  float _fadeOut = 0.4F;
  Blend _blend = Blend::Normal;
  float _night = 0;

  RandomStream _random;
  bool _burstIsDue = false;
  float _elapsed = 0;
  float _owed = 0;

  AUTHORED(ParticleSystem, Drawable, _sprites, _playOnEnable, _looping, _destroyWhenDone, _duration, _burst, _rate,
           _lifetime, _area, _direction, _speed, _drag, _gravity, _scale, _endScale, _angle, _spin, _color, _endColor,
           _fadeIn, _fadeOut, _blend, _night)
};

}  // namespace bk
