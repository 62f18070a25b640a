#pragma once

#include "engine/content/template.h"

namespace bk {

class Animator;

/// A corpse. It plays the "Death" state of whichever animations it is given, so one template serves every unit.
class DeathEffect final : public Component {
 public:
  Animator& GetAnimator() const { return *_animator; }

 private:
  void OnFirstFrame() override;

  Ref<Animator> _animator;

  AUTHORED(DeathEffect, Component, _animator)
};

/// Leaves a corpse where `unit` stands, facing its way and with the animations of `animator`.
DeathEffect& SpawnCorpse(Template<DeathEffect> corpse, const Entity& unit, const Animator& animator);

}  // namespace bk
