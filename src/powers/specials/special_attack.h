#pragma once

#include "engine/base/event.h"
#include "engine/render/picture.h"
#include "powers/abilities/ability.h"

namespace bk {

/// The hero's one-button power: an active phase, if its kind has one, and then a cooldown. Both run only by night.
class SpecialAttack : public Ability {
 public:
  Event<> OnSpecialAttackActivated;
  Event<> OnCooldownStarted;
  Event<> OnCooldownFinished;

  /// What a press does. A kind calls this one when the press really starts the power.
  virtual void Activate();
  void FinishCooldown();

  Picture Icon() const { return _icon; }
  bool HasActiveTime() const { return _activeTime > 0; }
  float ActiveTime() const { return _activeTime; }
  float ActiveTimeRemaining() const { return _activeTimeRemaining; }
  float CooldownTime() const { return _cooldownTime; }
  float CooldownTimeRemaining() const { return _cooldownTimeRemaining; }

 protected:
  void OnFrame() override;

  Picture _icon;
  float _activeTime = 0;
  float _cooldownTime = 0;

  float _activeTimeRemaining = 0;
  float _cooldownTimeRemaining = 0;

  AUTHORED(SpecialAttack, Ability, _icon, _activeTime, _cooldownTime)
};

}  // namespace bk
