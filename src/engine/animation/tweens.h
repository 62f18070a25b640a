/*
 * Holds the state that tween handles refer to, and the service that owns it until the tween stops
 * running.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/service.h"

namespace bk {

struct TweenState final : Object {
  // An empty reference counts as gone, so a tween needs both its target and its owner set to run.
  bool IsRunning() const { return !over && target && owner; }
  void Advance();

  Ref<const Object> target;
  Ref<const Object> owner;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  double madeAt = 0;
  float delay = 0;
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  Tween::Loop loop = Tween::Loop::Once;
  bool realTime = false;
  bool over = false;
};

/// Moves the running tweens on, oldest first.
class Tweens : public Service<Tweens> {
 public:
  // The state has its own allocation, so the returned reference survives growth of the vector.
  TweenState& Add() { return *_running.emplace_back(std::make_unique<TweenState>()); }
  void Advance();

 private:
  std::vector<std::unique_ptr<TweenState>> _running;
};

}  // namespace bk
