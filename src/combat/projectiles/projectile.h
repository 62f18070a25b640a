#pragma once

#include <vector>

#include "combat/health/area_damage.h"
#include "engine/content/template.h"

namespace bk {

/// Flies to an aim point and hurts its target, all that it pierces, or an area. It takes its shooter's numbers when it
/// is set up, so later changes don't reach it, and it never outlasts the night.
class Projectile final : public Component {
 public:
  using DamagedTarget = bk::DamagedTarget;

  struct TargetsDamagedEventArgs {
    const std::vector<DamagedTarget>& damagedTargets;
    Vec2 hitPosition;
    Projectile& projectile;
  };

  /// For a hit that took health, and for every explosion, even one that hurt nobody.
  Event<const TargetsDamagedEventArgs&> OnTargetsDamaged;

  /// Call one `Setup` right after spawning. A piercing one aims well beyond where it will meet its target.
  void Setup(HealthSystem& target, LayerMask targetLayers, const Damage& source, Entity* attacker);
  /// Keeps its own multiplier, modifiers and critical values.
  void Setup(HealthSystem& target, LayerMask targetLayers, float baseDamage, Entity* attacker);

  Damage& GetDamage() const { return Get<Damage>(); }
  bool FollowTarget() const { return _followTarget; }
  void SetFollowTarget(bool follow) { _followTarget = follow; }
  bool DealsAreaDamage() const { return _dealsAreaDamage; }
  void SetDealsAreaDamage(bool explodes) { _dealsAreaDamage = explodes; }
  Template<AreaDamage> ExplosionPrefab() const { return _explosionPrefab; }
  void SetExplosionPrefab(Template<AreaDamage> explosion) { _explosionPrefab = explosion; }
  /// Whether it pierces: it hurts all on its layers that it touches, and flies on.
  bool DontDestroyWhenHitEnemy() const { return _dontDestroyWhenHitEnemy; }

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;

  void Aim(HealthSystem& target, LayerMask targetLayers, Entity* attacker);
  void AimAtTarget();
  void FaceAimPoint();
  void Strike(HealthSystem& health);
  void Explode();
  void Report(const std::vector<DamagedTarget>& damaged);
  void Land();

  float _moveSpeed = 0;
  bool _followTarget = false;
  bool _dealsAreaDamage = false;
  bool _dontDestroyWhenHitEnemy = false;
  /// It has to remove itself.
  Template<AreaDamage> _explosionPrefab;
  Template<> _hitGroundEffectPrefab;
  /// What stays stuck in the ground after a miss. Only shown together with a hit-ground effect.
  Template<> _projectileTailPrefab;
  Ref<Entity> _projectileHeadPoint;

  Ref<Entity> _attacker;
  Ref<HealthSystem> _currentTarget;
  LayerMask _targetLayerMask;
  Vec2 _lastKnownTargetPosition{0};
  /// A piercing one leads its target until it has gone through it, then flies straight on.
  bool _leadsTarget = false;

  AUTHORED(Projectile, Component, _moveSpeed, _followTarget, _dealsAreaDamage, _dontDestroyWhenHitEnemy,
           _explosionPrefab, _hitGroundEffectPrefab, _projectileTailPrefab, _projectileHeadPoint)
};

}  // namespace bk
