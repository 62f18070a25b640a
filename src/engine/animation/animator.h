#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace bk {

struct AnimationClip;
class AnimationSet;

/// Plays an `AnimationSet` on its object's sprite, in game time. Switching it off pauses it.
class Animator final : public Component, private Poser {
 public:
  AnimationSet* Controller() const { return _controller; }
  /// Starts that set's default state.
  void SetController(AnimationSet* controller);

  /// Continues the state if it is the current one. A state that the set lacks is logged as an error.
  void Play(std::string_view state);
  void PlayFromStart(std::string_view state) { PlayAt(state, 0); }
  /// Jumps there without firing the events on the way.
  void PlayAt(std::string_view state, float normalizedTime);

  /// Known from creation on.
  std::string_view CurrentState() const { return _state; }
  /// In lengths of the clip; it grows past 1.
  float NormalizedTime() const { return static_cast<float>(_time); }
  /// In seconds at speed 1; none when there is no such clip.
  std::optional<float> ClipLength(std::string_view name) const;

  void SetSpeed(float speed) { _speed = speed; }

 private:
  int CreationOrder() const override { return kEngineOrder; }
  void OnCreate() override;
  void OnLateFrame() override;
  Affine Pose() const override;
  float Reach(float radius) const override;

  void FireEvents(double from, double to);
  void Fire(std::string_view method);
  void ShowPose();

  Ref<AnimationSet> _controller;
  float _speed = 1;
  /// Children whose positions follow the pose.
  std::vector<Ref<Entity>> _carries;

  std::vector<Vec2> _carriedRestPositions;
  Ref<Sprite> _sprite;
  std::string_view _state;
  const AnimationClip* _clip = nullptr;
  double _time = 0;
  int _jumps = 0;
  /// What the drawing shows: a jump doesn't change it until the animator's next frame.
  float _shownTime = 0;
  const AnimationClip* _shownClip = nullptr;

  AUTHORED(Animator, Component, _controller, _speed, _carries)
};

}  // namespace bk
