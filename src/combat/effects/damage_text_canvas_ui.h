#pragma once

#include "combat/health/health_system.h"

namespace bk {

class Text;

/// A number or a word that pops up over a unit. A fresh one takes one of the two calls, and then removes itself.
class DamageTextCanvasUI final : public Component {
 public:
  void ShowDamageText(const HealthSystem::DamageTakenEventArgs& hit);
  void ShowDodgeText();

 private:
  Sequence Pop(Ref<Text> text);

  Ref<Text> _damageText;
  Ref<Text> _dodgeText;

  AUTHORED(DamageTextCanvasUI, Component, _damageText, _dodgeText)
};

}  // namespace bk
