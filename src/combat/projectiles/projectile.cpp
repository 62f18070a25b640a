#include "combat/projectiles/projectile.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "level/waves/wave_manager.h"

namespace bk {
namespace {

/// How far beyond its target a piercing projectile flies.
constexpr float kPiercingOvershoot = 10;

}  // namespace

REGISTER_TYPE(Projectile)

void Projectile::Setup(HealthSystem& target, LayerMask targetLayers, const Damage& source, Entity* attacker) {
  GetDamage().CopyFrom(source);
  Aim(target, targetLayers, attacker);
}

void Projectile::Setup(HealthSystem& target, LayerMask targetLayers, float baseDamage, Entity* attacker) {
  GetDamage().SetBaseDamage(baseDamage);
  Aim(target, targetLayers, attacker);
}

void Projectile::Aim(HealthSystem& target, LayerMask targetLayers, Entity* attacker) {
  _currentTarget = target;
  _targetLayerMask = targetLayers;
  _attacker = attacker;
  _lastKnownTargetPosition = target.AimPoint();
  // Whatever stands behind the target is in the way too.
  if (_dontDestroyWhenHitEnemy) {
    _lastKnownTargetPosition += Normalized(_lastKnownTargetPosition - Position()) * kPiercingOvershoot;
  }
  Get<Collider>().SetSensedLayers(_dontDestroyWhenHitEnemy ? targetLayers
                                                           : LayerMask::Only(target.HitCollider().Layer()));
  FaceAimPoint();
}

void Projectile::FaceAimPoint() {
  const Vec2 way = _lastKnownTargetPosition - Position();
  if (way == Vec2(0)) return;
  GetEntity().SetRotation(Rotation(AngleOf(way)));
  // Skulls and wisps have a top.
  FindInChildren<Sprite>()->SetFlipY(way.x < 0);
}

void Projectile::OnFirstFrame() {
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { GetEntity().Destroy(); });
}

void Projectile::OnPhysicsStep() {
  if (_followTarget && _currentTarget) {
    _lastKnownTargetPosition = _currentTarget->AimPoint();
    FaceAimPoint();
  }
  if (Position() == _lastKnownTargetPosition) {
    Land();
    GetEntity().Destroy();
    return;
  }
  Get<Body>().MoveTo(MoveTowards(Position(), _lastKnownTargetPosition, _moveSpeed * Time::kStep));
}

void Projectile::OnTriggerEnter(Collider& other) {
  if (_dontDestroyWhenHitEnemy) {
    if (auto* health = other.Find<HealthSystem>()) Strike(*health);
  } else if (_currentTarget && &other == &_currentTarget->HitCollider()) {
    Strike(*_currentTarget);
    GetEntity().Destroy();
  }
}

void Projectile::Strike(HealthSystem& health) {
  if (_dealsAreaDamage) return Explode();
  const Hit hit = GetDamage().GetDamage(health.GetTargetType());
  hit->projectile = this;
  if (health.TakeDamage(hit, _attacker) > 0) Report({{health, hit}});
}

void Projectile::Explode() {
  const AreaDamage& explosion = _explosionPrefab.SpawnAt(_projectileHeadPoint->Position(), GetEntity().GetRotation());
  Report(explosion.DealDamageAndGetDamagedTargets(_targetLayerMask, GetDamage(), _attacker));
}

void Projectile::Report(const std::vector<DamagedTarget>& damaged) {
  OnTargetsDamaged.Raise({damaged, _projectileHeadPoint->Position(), *this});
}

void Projectile::Land() {
  if (_dealsAreaDamage) return Explode();
  if (!_hitGroundEffectPrefab) return;
  const Vec2 head = _projectileHeadPoint->Position();
  _hitGroundEffectPrefab.SpawnAt(head);
  if (!_projectileTailPrefab) return;
  // One that flew up the screen is turned end for end, so that it too sticks up out of the ground.
  const Rotation rotation = GetEntity().GetRotation();
  _projectileTailPrefab.SpawnAt(head, rotation).Get<Sprite>().SetFlipX(rotation.Degrees() <= 180);
}

}  // namespace bk
