#pragma once

#include "engine/content/template.h"
#include "powers/specials/special_attack.h"

namespace bk {

class Collider;
class OnTriggerLayer;

/// Each of two presses sets down a coil. For the active phase, an arc between them hits every enemy that crosses it.
class SpawnTeslaCoilSpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;
  std::string GetTierDisplayDescription(int /*tier*/) const override { return "WIP"; }

 private:
  void OnActivePhaseEnded() override { RemoveCoils(); }
  void OnNightWon() override { RemoveCoils(); }

  void StringArc(Vec2 from, Vec2 to);
  void Shock(const Collider& collider) const;
  void RemoveCoils();

  Tiered<float> _damageFromMeleeMultiplier;
  /// On the button while one coil waits for the other.
  Picture _activateSpecialAttackIcon;
  Template<> _teslaCoilPrefab;
  Template<OnTriggerLayer> _teslaCoilLinePrefab;
  /// The arc is drawn this far above the line on the ground that it guards.
  float _arcHeight = 0;

  /// The coils in order of placement, and then the arc.
  std::vector<Ref<Entity>> _spawnedParts;

  AUTHORED(SpawnTeslaCoilSpecialAttack, SpecialAttack, _damageFromMeleeMultiplier, _activateSpecialAttackIcon,
           _teslaCoilPrefab, _teslaCoilLinePrefab, _arcHeight)
};

}  // namespace bk
