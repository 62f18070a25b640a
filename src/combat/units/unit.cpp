#include "combat/units/unit.h"

#include "combat/effects/death_effect.h"
#include "combat/effects/material_handler.h"
#include "combat/targeting/target_finder.h"
#include "core/utilities/my_utilities.h"
#include "core/utilities/scaling.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"

namespace bk {
namespace {

/// Less than this to either side counts as straight up or down, where rounding would make a unit flicker.
constexpr float kSideways = 0.02F;

}  // namespace

REGISTER_TYPE(Unit, OnAttack)

float Unit::SwingLength() const { return MyUtilities::GetAnimationLength("Attack", *_animator); }

void Unit::OnCreate() {
  _agent = Find<NavAgent>();
  _healthSystem = Get<HealthSystem>();
  _targetFinder = Get<TargetFinder>();
  _damage = Get<Damage>();
  _animator = Get<Animator>();
  _materialHandler = Get<MaterialHandler>();

  _healthSystem->OnDamageTaken.Subscribe(this, &Unit::ReactToHit);
  // It lingers until the frame ends, long enough to be healed and struck down again.
  _healthSystem->OnHealthDepleted.SubscribeOnce(this, &Unit::Die);
}

void Unit::OnFirstFrame() { _nextGetTargetTime = Time::Now() + Random::Range(0, _getTargetInterval); }

void Unit::Strengthen(float health, float damage) {
  ScaleHealth(*_healthSystem, health);
  ScaleDamage(*_damage, damage);
}

void Unit::ReactToHit(const HealthSystem::DamageTakenEventArgs& /*hit*/) {
  _materialHandler->DamageFlash();
  PlaySound(FxSound::Hit);
}

void Unit::Die() {
  SpawnCorpse(_deathEffect, GetEntity(), *_animator);
  PlaySound(_deathSound);
  GetEntity().Destroy();
}

HealthSystem* Unit::FindTarget() const { return _targetFinder->GetTarget(); }

void Unit::RetargetIfDue() {
  const double now = Time::Now();
  if (now < _nextGetTargetTime) return;

  // All who shared a target lose it in the same frame; a random wait spreads them out again.
  const bool forced = _nextGetTargetTime == 0;
  _nextGetTargetTime = now + (forced ? Random::Range(0, _getTargetInterval) : _getTargetInterval);
  SetTarget(FindTarget());
}

void Unit::SetTarget(HealthSystem* target) {
  if (target == _currentTarget) return;
  if (_currentTarget) _currentTarget->OnHealthDepleted.Unsubscribe(this);
  _currentTarget = target;
  if (target) target->OnHealthDepleted.Subscribe(this, [this] { _nextGetTargetTime = 0; });
}

Vec2 Unit::ApproachPoint(const HealthSystem& target) const { return target.HitCollider().ClosestPoint(Position()); }

void Unit::Face(Vec2 point) {
  float side = _agent ? _agent->DesiredVelocity().x : 0;
  if (std::abs(side) < kSideways) side = point.x - Position().x;
  if (std::abs(side) < kSideways) return;

  const Rotation facing = Rotation::Facing(side < 0);
  if (facing != GetEntity().LocalRotation()) GetEntity().SetLocalRotation(facing);
}

void Unit::PlaySound(FxSound sound) const { AudioManager::Instance().RequestPlaySound(sound, Position()); }

}  // namespace bk
