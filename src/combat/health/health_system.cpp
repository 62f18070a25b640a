/*
 * Keeps one object's health. Each change to it goes through SetCurrentHealth, and TakeDamage tests
 * a hit, subtracts it and raises the events around it. Poison is a sequence that feeds one stored
 * hit back into TakeDamage at each tick; that stored hit is also what marks the object as
 * poisoned, so EndPoison clears it.
 */
#include "combat/health/health_system.h"

#include "core/utilities/my_utilities.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "level/level_manager.h"

namespace bk {
namespace {

constexpr double kPoisonTickSeconds = 1;

}  // namespace

REGISTER_TYPE(HealthSystem)

std::vector<HealthSystem*> HealthsOf(const std::vector<Collider*>& colliders) {
  std::vector<HealthSystem*> healths;
  healths.reserve(colliders.size());
  for (const Collider* collider : colliders) {
    // Colliders without a health are skipped, so the result can be shorter than the input.
    if (auto* health = collider->Find<HealthSystem>()) healths.push_back(health);
  }
  return healths;
}

void HealthSystem::OnCreate() {
  _hitCollider = Get<Collider>();
  _targetType = Get<TargetType>();
  SetBaseHealth(_baseHealth);
}

Vec2 HealthSystem::AimPoint() const { return _hitCollider->Bounds().Center(); }

float HealthSystem::DistanceFrom(Vec2 point) const { return Distance(point, _hitCollider->ClosestPoint(point)); }

void HealthSystem::SetBaseHealth(float health) {
  _baseHealth = health;
  // Must come before the heal, which fills up to the maximum worked out here.
  RecalculateMaxHealth();
  HealFully();
}

void HealthSystem::SetCurrentHealth(float health) {
  _currentHealth = std::min(health, _maxHealth);
  OnHealthChanged.Raise();
}

void HealthSystem::SetHealthMultiplier(float multiplier) {
  if (multiplier <= 0) return;
  // Read before the maximum changes: at 30 of 60, going from a multiplier of 1 to 2 gives 60 of
  // 120.
  const float fraction = Fraction();
  _healthMultiplier = multiplier;
  RecalculateMaxHealth();
  SetCurrentHealth(_maxHealth * fraction);
}

// The hit is taken by value because a subscriber may drop the caller's own pointer to it, as replacing a poison does.
float HealthSystem::TakeDamage(Hit hit, Entity* attacker) {  // NOLINT(performance-unnecessary-value-param)
  // Rolled before the event, so a dodge chance changed by a subscriber counts from the next hit
  // on.
  const bool dodged = MyUtilities::ChanceSuccess(_dodgeChancePct);
  const HitEventArgs args{*this, attacker, hit};
  OnHitAttempted.Raise(args);
  // Tested after the event, so an invulnerability source added by a subscriber still stops this
  // very hit.
  if (!IsAlive() || IsInvulnerable()) return 0;
  if (dodged) {
    OnDodged.Raise();
    return 0;
  }
  // The amount is read only now, so changes that subscribers of OnHitAttempted make to the shared
  // record count.
  SetCurrentHealth(_currentHealth - hit->amount);
  if (!IsAlive()) OnHealthDepleted.Raise(args);
  OnDamageTaken.Raise(args);
  return hit->amount;
}

void HealthSystem::Poison(Hit hit, float seconds) {
  // A hit of equal amount replaces the running poison and starts its time over.
  if (!IsRunning() || (IsPoisoned() && hit->amount < _poisonDamageInfo->amount)) return;
  _poisonDamageInfo = std::move(hit);
  // Otherwise the old sequence would go on ticking with the new hit and end the new poison too
  // early.
  _poisoning.Stop();
  _poisoning = Run(SufferPoison(seconds));
  if (_spawnedPoisonEffect && !_spawnedPoisonEffect->IsDoomed()) return;
  ParticleSystem& effect = LevelManager::Instance().PoisonParticleSystemPrefab().SpawnUnder(GetEntity());
  effect.SetDuration(seconds);
  effect.Play();
  _spawnedPoisonEffect = effect.GetEntity();
}

Sequence HealthSystem::SufferPoison(float seconds) {
  // Counted from the start, so that long frames don't add up to a lost tick.
  const double start = Time::Now();
  // The bound is strict: 3 seconds give ticks at 1 and 2 but none at 3, and 2.5 seconds give the
  // same two.
  for (int tick = 1; tick * kPoisonTickSeconds < seconds; ++tick) {
    co_await Seconds(start + tick * kPoisonTickSeconds - Time::Now());
    TakeDamage(_poisonDamageInfo, nullptr);
  }
  co_await Seconds(start + seconds - Time::Now());
  EndPoison();
}

void HealthSystem::EndPoison() {
  _poisonDamageInfo = nullptr;
  if (_spawnedPoisonEffect) _spawnedPoisonEffect->Destroy();
}

}  // namespace bk
