#pragma once

#include "combat/health/health_system.h"
#include "engine/content/template.h"

namespace bk {

class DamageTextCanvasUI;
class Sprite;

/// The bar of the `HealthSystem` above it, shown while that is hurt but alive. It also shows an enemy's damage numbers
/// and the hero's dodges. A horde wears a thousand of these, so it is made of plain sprites and rests while hidden.
class HealthbarUI final : public Component {
 public:
  /// Where a text about its owner appears.
  Vec2 PopupPosition() const { return Position() + Vec2(0, 0.325F); }
  /// As drawn, from 0 to 1.
  float Fill() const;
  bool IsShown() const { return _healthbarContainer->IsActiveSelf(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override { KeepSize(); }

  void Refresh();
  void SetShown(bool shown);
  void KeepSize();
  void ShowDamage(const HealthSystem::DamageTakenEventArgs& hit);
  void ShowDodge();

  Ref<Entity> _healthbarContainer;
  /// Its pivot is at its left end.
  Ref<Sprite> _healthbarFillImage;
  Template<DamageTextCanvasUI> _damageTextCanvasPrefab;
  /// For enemies.
  bool _showsDamage = false;

  Ref<HealthSystem> _healthSystem;
  Vec2 _baseLocalScale{1};

  AUTHORED(HealthbarUI, Component, _healthbarContainer, _healthbarFillImage, _damageTextCanvasPrefab, _showsDamage)
};

}  // namespace bk
