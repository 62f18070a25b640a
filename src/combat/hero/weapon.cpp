/*
 * Each frame the weapon turns its holder to the hero's current target and loops the attack clip,
 * lets a melee swing finish, or falls back to resting. The frames themselves deal no damage: the
 * clip's event calls `OnAttack`, which looks the target up afresh and strikes or shoots.
 */
#include "combat/hero/weapon.h"

#include "combat/hero/player.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"

namespace bk {
namespace {

/// Fits the sway of the "Move" clip to the gait of a moose-type mount.
constexpr float kMooseSwaySpeed = 0.8F;

}  // namespace

REGISTER_TYPE(Weapon, OnAttack)

void Weapon::SetAttackSpeedMultiplier(float multiplier) {
  if (multiplier > 0) _attackSpeedMultiplier = multiplier;
}

void Weapon::OnCreate() {
  _player = FindInParents<Player>();
  // `OnFrame` uses `_player` unchecked, so the weapon must not run without one.
  if (!_player) SetEnabled(false);
}

void Weapon::OnFrame() {
  if (const HealthSystem* target = _player->CurrentTarget()) {
    AttackTowards(target->AimPoint());
  } else if (_isMelee && _isPlayingAttackAnimation && !_player->IsGhost() && WaveManager::Instance().WaveInProgress()) {
    // A swing that has lost its target is still carried through.
    _isPlayingAttackAnimation = CompletedLoops() <= _previousMeleeAttackAnimationLoop;
  } else {
    Rest();
  }
}

void Weapon::AttackTowards(Vec2 point) {
  Entity& holder = *GetEntity().Parent();
  const Vec2 way = point - holder.Position();
  holder.SetRotation(Rotation(AngleOf(way)));
  // The negated cosine is 1 for a target straight behind and 0 or less from the side forwards. At
  // 120 degrees off it is 0.5, which gives half of `_reachAround`.
  const float backwards = -Dot(Normalized(way), _player->GetEntity().GetRotation().Right());
  GetEntity().SetLocalPosition({std::max(0.0F, backwards) * _reachAround, 0});
  GetSprite().SetFlipY(way.x < 0);
  GetAnimator().SetSpeed(_attackSpeedMultiplier);
  GetAnimator().Play("Attack");
  _isPlayingAttackAnimation = true;
  // Needed once the target is gone: lost at 2.6 loops, 2 is stored, and the swing goes on until
  // the count reaches 3.
  _previousMeleeAttackAnimationLoop = CompletedLoops();
}

void Weapon::Rest() {
  _isPlayingAttackAnimation = false;
  GetEntity().Parent()->SetRotation(_player->GetEntity().GetRotation());
  GetEntity().SetLocalPosition(Vec2(0));
  GetSprite().SetFlipY(false);

  Animator& animator = GetAnimator();
  const Mount& mount = _player->SpawnedMount();
  if (!_player->IsMoving()) {
    animator.SetSpeed(1);
    animator.PlayAt("Idle", mount.GetAnimator().NormalizedTime());
  } else if (mount.IsMooseType()) {
    animator.SetSpeed(kMooseSwaySpeed);
    animator.Play("Move");
  } else {
    animator.PlayAt("Move", mount.GetAnimator().NormalizedTime());
  }
}

void Weapon::OnAttack() {
  // A swing carried through without a target still fires this event; then only the sound plays.
  if (HealthSystem* target = _player->CurrentTarget()) _isMelee ? Strike(*target) : Shoot(*target);
  AudioManager::Instance().RequestPlaySound(_attackSound, Position());
}

void Weapon::Strike(HealthSystem& target) {
  const Hit hit = GetDamage().GetDamage(target.GetTargetType());
  if (target.TakeDamage(hit, &_player->GetEntity()) > 0) OnMeleeDamageDealt.Raise({hit, target});
}

void Weapon::Shoot(HealthSystem& target) {
  // Flipping the sprite doesn't move its children, so the muzzle is mirrored by hand: (1, 0.2)
  // becomes (1, -0.2).
  const Vec2 muzzle = _projectileSpawnPoint->LocalPosition() * Vec2(1, GetSprite().FlipY() ? -1 : 1);
  Projectile& projectile = _followTargetProjectilePrefab.SpawnAt(GetEntity().LocalToWorld().Point(muzzle));
  projectile.Setup(target, _targetLayerMasks, GetDamage(), &_player->GetEntity());
  OnProjectileSpawned.Raise(projectile);
}

}  // namespace bk
