#pragma once

#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "powers/abilities/ability.h"

namespace bk {

class HealthSystem;

/// The hero's one-button power: an active phase, if its kind has one, and then a cooldown. Both run only by night, and
/// each night starts with the power ready.
class SpecialAttack : public Ability {
 public:
  Event<> OnSpecialAttackActivated;
  Event<> OnCooldownStarted;
  Event<> OnCooldownFinished;

  /// What a press does. A kind calls this one when the press really starts the power.
  virtual void Activate();
  void FinishCooldown();

  Picture Icon() const { return _icon; }
  bool HasActiveTime() const { return ActiveTime() > 0; }
  float ActiveTime() const { return Current(_activeTime); }
  float ActiveTimeRemaining() const { return _activeTimeRemaining; }
  float CooldownTime() const { return Current(_cooldownTime); }
  float CooldownTimeRemaining() const { return _cooldownTimeRemaining; }

 protected:
  /// Puts an effect before whoever stands on the same spot.
  static constexpr Vec2 kJustInFront{0, -0.01F};

  // Overrides call these too.
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Once for each active phase, whether it ran out or the night was won during it.
  virtual void OnActivePhaseEnded() {}
  virtual void OnNightWon() {}

  bool IsActive() const { return _activeTimeRemaining > 0; }
  /// A plain hit, with an effect on the target.
  static void Smite(HealthSystem& target, float damage, const Template<>& effect);
  /// For the kinds that take two presses, to show what the next one does.
  static void ShowOnButton(Picture icon);

  Tiered<float> _activeTime;
  Tiered<float> _cooldownTime;

 private:
  void StartCooldown();
  void ResetForNextNight();

  Picture _icon;

  float _activeTimeRemaining = 0;
  float _cooldownTimeRemaining = 0;

  AUTHORED(SpecialAttack, Ability, _icon, _activeTime, _cooldownTime)
};

}  // namespace bk
