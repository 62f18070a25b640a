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

/// Where a shot from `from` at `speed` meets a target at `at` that keeps to its `velocity`; none if it can't catch it.
std::optional<Vec2> Interception(Vec2 from, float speed, Vec2 at, Vec2 velocity) {
  const Vec2 ahead = at - from;
  // |ahead + velocity t| = speed t, as a quadratic in the time t.
  const float a = Dot(velocity, velocity) - speed * speed;
  const float b = 2 * Dot(ahead, velocity);
  const float c = Dot(ahead, ahead);
  float time = 0;
  if (std::abs(a) < 1e-6F) {
    if (b >= 0) return std::nullopt;
    time = -c / b;
  } else {
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    const float root = std::sqrt(discriminant);
    const float sooner = (-b - root) / (2 * a);
    const float later = (-b + root) / (2 * a);
    time = sooner > 0 && later > 0 ? std::min(sooner, later) : std::max(sooner, later);
    if (time < 0) return std::nullopt;
  }
  return at + velocity * time;
}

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
  _leadsTarget = _dontDestroyWhenHitEnemy;
  AimAtTarget();
  Get<Collider>().SetSensedLayers(_dontDestroyWhenHitEnemy ? targetLayers
                                                           : LayerMask::Only(target.HitCollider().Layer()));
  FaceAimPoint();
}

void Projectile::AimAtTarget() {
  const HealthSystem& target = *_currentTarget;
  if (!_leadsTarget) {
    _lastKnownTargetPosition = target.AimPoint();
    return;
  }
  // One that flies straight on goes where its target will be when it gets there, and whatever stands behind the target
  // is in the way too.
  const Body* walker = target.GetEntity().Find<Body>();
  const Vec2 velocity = walker ? walker->Travel() / Time::kStep : Vec2(0);
  const std::optional<Vec2> interception = Interception(Position(), _moveSpeed, target.AimPoint(), velocity);
  // One that runs faster than the bolt, it would chase across the map: it flies on past where the target is now.
  if (!interception) _leadsTarget = false;
  const Vec2 meeting = interception.value_or(target.AimPoint());
  _lastKnownTargetPosition = meeting + Normalized(meeting - Position()) * kPiercingOvershoot;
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
  // Leading it again each step, it still meets a target that turns or stops; a dead one, or one that it has gone past,
  // it lets be, or it would turn back.
  if (_leadsTarget && (!_currentTarget || !_currentTarget->IsAlive() ||
                       Dot(_currentTarget->AimPoint() - Position(), _lastKnownTargetPosition - Position()) <= 0)) {
    _leadsTarget = false;
  }
  if (_currentTarget && (_followTarget || _leadsTarget)) {
    AimAtTarget();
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
    if (auto* health = other.Find<HealthSystem>()) {
      if (health == _currentTarget) _leadsTarget = false;
      Strike(*health);
    }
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
