#pragma once

#include "combat/enemies/enemy.h"
#include "engine/scene/layers.h"

namespace bk {

/// An enemy whose only attack is its death: however it dies, it blows up.
class ExplodingEnemy : public Enemy {
 public:
  /// The blast: one roll for everything in its area.
  void Attack() override;

 protected:
  void Die() override;
  void SelfDestruct();

 private:
  LayerMask _damageLayerMask;
  /// Only its shape is needed, so it may stay switched off.
  Ref<Collider> _explosionCollider;

  AUTHORED(ExplodingEnemy, Enemy, _damageLayerMask, _explosionCollider)
};

/// Waits until it sees a target, runs at it and goes off on arrival. It rests while the hero is a ghost.
class EnemyExplodingChasePlayer final : public ExplodingEnemy {
  HealthSystem* FindTarget() const override;
  State StateWithoutTarget() const override { return State::Idle; }
  void ChangeState(State state) override;

  AUTHORED(EnemyExplodingChasePlayer, ExplodingEnemy)
};

/// Marches like any other, and goes off at the hit frame of its first attack. Once begun, that can only be delayed.
class EnemyExplodingUnit final : public ExplodingEnemy {
 public:
  void OnAttack() override { SelfDestruct(); }

 private:
  void Act() override;
  void ChangeState(State state) override;

  bool _hasStartedAttack = false;

  AUTHORED(EnemyExplodingUnit, ExplodingEnemy)
};

}  // namespace bk
