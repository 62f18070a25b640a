/*
 * Advances the current clip each late frame, fires the events it passed, and then poses the sprite
 * and the carried children. `FireEvents` finds handlers by name among the object's own components.
 * `ShowPose` fixes the clip and time that `Pose` and `Reach` answer from. A handler may itself
 * change the state, so `_jumps` counts such changes for `FireEvents` to notice.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_set.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "platform/log.h"

namespace bk {

REGISTER_TYPE(Animator)

void Animator::OnCreate() {
  _sprite = Find<Sprite>();
  if (_sprite) _sprite->SetPoser({this, *this});
  // Taken before the first `ShowPose`, which overwrites these local positions.
  for (const Entity* carried : _carries) _carriedRestPositions.push_back(carried->LocalPosition());
  if (!_clip) SetController(_controller);
}

void Animator::SetController(AnimationSet* controller) {
  _controller = controller;
  // Both the clip and the state's name point into the old set's map, so they are dropped with it.
  _clip = nullptr;
  _state = {};
  if (!controller) return;
  PlayFromStart(controller->DefaultState());
  ShowPose();
}

void Animator::Play(std::string_view state) {
  if (state != _state) PlayFromStart(state);
}

void Animator::PlayAt(std::string_view state, float normalizedTime) {
  if (!_controller || !_controller->FindClip(state)) {
    Log::Error("{} has no animation state \"{}\"", GetEntity().Path(), state);
    return;
  }
  const auto& [name, clip] = *_controller->GetClips().find(state);
  // Taken from the map's key, because `_state` is only a view and the caller's text may not
  // outlive the call.
  _state = name;
  _clip = &clip;
  _time = normalizedTime;
  ++_jumps;
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
  const AnimationClip* clip = _controller ? _controller->FindClip(name) : nullptr;
  return clip ? std::optional(clip->length) : std::nullopt;
}

void Animator::OnLateFrame() {
  if (!_clip) return;
  const double from = _time;
  // In shares of the clip: 0.1 s at speed 2 adds 0.4 to a clip of 0.5 s.
  _time += Time::Delta() * _speed / _clip->length;
  if (!_clip->events.empty()) FireEvents(from, _time);
  // Asked again, since a handler may have taken the clip away or ended the object.
  if (_clip && IsLive()) ShowPose();
}

void Animator::FireEvents(double from, double to) {
  const AnimationClip& clip = *_clip;
  const int jumps = _jumps;
  // Events count when they lie after `from` and up to `to`, so none fires twice where two frames
  // meet. From 0.9 to 2.1 in a loop, an event at 0.5 fires once, at 1.5. A clip that doesn't loop
  // has only lap 0.
  const int lastLap = clip.loop ? static_cast<int>(to) : 0;
  for (int lap = static_cast<int>(from); lap <= lastLap; ++lap) {
    for (const auto& [event, time] : clip.events) {
      const double at = lap + static_cast<double>(time);
      if (at <= from || at > to) continue;
      Fire(event.method);
      // After a jump or a stop, the rest of this span no longer applies.
      if (_jumps != jumps || !IsRunning()) return;
    }
  }
}

void Animator::Fire(std::string_view method) {
  // Goes by index and reads the size anew, as a handler may change the list of components.
  for (std::size_t i = 0; i < GetEntity().Components().size(); ++i) {
    Component& component = *GetEntity().Components()[i];
    const TypeInfo::Method* handler = component.GetTypeInfo().FindMethod(method);
    if (handler && component.IsRunning()) handler->call(component, nullptr);
  }
}

void Animator::ShowPose() {
  _shownClip = _clip;
  // A loop shows 2.25 as 0.25; other clips hold their end.
  _shownTime = static_cast<float>(_clip->loop ? _time - std::floor(_time) : std::min(_time, 1.0));
  // Weapons are aimed and fired from where they are carried, so that can't wait for the drawing.
  if (!_carriedRestPositions.empty()) {
    const Affine pose = Pose();
    for (std::size_t i = 0; i < _carriedRestPositions.size(); ++i) {
      if (_carries[i]) _carries[i]->SetLocalPosition(pose.Point(_carriedRestPositions[i]));
    }
  }
  if (!_sprite) return;
  if (const Picture picture = _controller->PictureAt(*_clip, _shownTime)) _sprite->SetSprite(picture);
  if (!_clip->tint.IsEmpty()) _sprite->SetColor(_clip->tint.Evaluate(_shownTime, kWhite));
}

Affine Animator::Pose() const { return _shownClip ? _shownClip->PoseAt(_shownTime) : Affine(); }

float Animator::Reach(float radius) const { return _shownClip ? _shownClip->Reach(radius) : radius; }

}  // namespace bk
