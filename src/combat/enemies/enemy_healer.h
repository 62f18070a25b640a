#pragma once

#include <vector>

#include "combat/enemies/casting_enemy.h"
#include "engine/scene/layers.h"

namespace bk {

class Sprite;
class TextMoveUpCanvasUI;

/// Heals the wounded around it to full, other healers excepted. Like the beast, it turns on a hero within its reach.
class EnemyHealer final : public CastingEnemy {
 public:
  void OnHeal();

 private:
  void OnCreate() override;
  HealthSystem* FindTarget() const override;
  std::string_view SpellClip() const override { return "Heal"; }
  float SpellCooldown() const override { return _timeUntilHeal; }
  bool IsSpellOfUse() const override { return !DamagedAllies().empty(); }

  std::vector<HealthSystem*> DamagedAllies() const;

  Ref<TargetFinder> _heroTargetFinder;
  float _timeUntilHeal = 0;
  LayerMask _healLayerMask;
  float _radius = 0;
  Template<TextMoveUpCanvasUI> _textEffectPrefab;
  /// One unit across.
  Ref<Sprite> _healAreaEffect;

  AUTHORED(EnemyHealer, CastingEnemy, _heroTargetFinder, _timeUntilHeal, _healLayerMask, _radius, _textEffectPrefab,
           _healAreaEffect)
};

}  // namespace bk
