#pragma once

#include <array>
#include <vector>

#include "combat/effects/invulnerability_effect.h"
#include "combat/hero/gear_models.h"
#include "combat/hero/weapon.h"
#include "combat/targeting/selectable.h"
#include "combat/targeting/target_finder.h"

namespace bk {

class FillImageTweenUI;
class SpecialAttack;
class TouchMovement;

/// The hero. He rides where the joystick points and picks his targets himself, heals after a while without a hit, and
/// turns into a ghost for a time when his health runs out.
class Player final : public Component, public ISelectable {
 public:
  /// For the HUD, whose marker over him follows the selection and goes once he is placed.
  Event<> OnSelected;
  Event<> OnUnselected;
  Event<> OnPlaced;

  /// Builds the mount, the rider, the weapons and their powers from the gear. The level calls it once.
  void SetupHeroAndGear();

  HealthSystem& GetHealthSystem() const { return Get<HealthSystem>(); }
  TargetFinder& GetTargetFinder() const { return Get<TargetFinder>(); }
  InvulnerabilityEffect& GetInvulnerabilityEffect() const { return Get<InvulnerabilityEffect>(); }
  Mount& SpawnedMount() const { return *_spawnedMount; }
  Hero& SpawnedHero() const { return *_spawnedHero; }
  Weapon& SpawnedMeleeWeapon() const { return *_spawnedMeleeWeapon; }
  Weapon& SpawnedRangedWeapon() const { return *_spawnedRangedWeapon; }
  /// None if the hero item brings no ability.
  SpecialAttack* SpawnedSpecialAttack() const { return _spawnedSpecialAttack; }
  /// The templates that the two models came from.
  Template<> MountPrefab() const { return _mountPrefab; }
  Template<> HeroPrefab() const { return _heroPrefab; }
  Picture HeroBubbleMarkerIcon() const { return _heroBubbleMarkerIcon; }
  /// The rider's, the mount's, the melee weapon's and the ranged weapon's.
  std::vector<Ref<Material>> Materials() const;

  Weapon& EquippedWeapon() const { return *_equippedWeapon; }
  /// Shows it in place of the other, and searches with its range and layers.
  void SetEquippedWeapon(Weapon& weapon);
  bool IsRangedWeaponEquipped() const { return _equippedWeapon.Get() == _spawnedRangedWeapon.Get(); }
  void SwitchWeapon();
  HealthSystem* CurrentTarget() const { return _currentTarget; }

  float MoveSpeed() const { return _moveSpeed; }
  void SetMoveSpeed(float speed) { _moveSpeed = speed; }
  /// Of length 1, or zero.
  Vec2 MoveDirectionNormalized() const { return _moveDirectionNormalized; }
  bool IsMoving() const { return _moveDirectionNormalized != Vec2(0); }

  bool IsGhost() const { return _isGhost; }
  void BecomeNotGhost(float health);
  bool BloodTrialHeroCanRespawn() const { return _bloodTrialHeroCanRespawn; }
  /// Without it, a ghost stays one until the night is won.
  void SetBloodTrialHeroCanRespawn(bool can) { _bloodTrialHeroCanRespawn = can; }

  void Select() override;
  void Unselect() override;
  void Place(Vec2 point) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Animate();
  void SetTarget(HealthSystem* target);
  void Regenerate();
  void ReactToHit();
  void BecomeGhost();
  void WaitAsGhost();
  void GreetDay();
  void SetOutline(bool outlined);
  void SetOpacity(float figure, float shadow);
  std::array<Sprite*, 4> Sprites() const;

  float _moveSpeed = 0;
  float _healthRegenCooldown = 0;
  float _healthRegenInterval = 1;
  /// The share of the maximum that each interval restores.
  float _healthRegenMultiplier = 0;
  float _ghostDuration = 0;
  Ref<Sprite> _attackRangeImage;
  Ref<FillImageTweenUI> _ghostTimerUI;

  Ref<TouchMovement> _touchMovement;
  Template<> _mountPrefab;
  Template<> _heroPrefab;
  Picture _heroBubbleMarkerIcon;
  Ref<Mount> _spawnedMount;
  Ref<Hero> _spawnedHero;
  Ref<SpecialAttack> _spawnedSpecialAttack;
  Ref<Weapon> _spawnedMeleeWeapon;
  Ref<Weapon> _spawnedRangedWeapon;
  Ref<Weapon> _equippedWeapon;
  Ref<HealthSystem> _currentTarget;
  Ref<MaterialHandler> _currentTargetMaterialHandler;
  Vec2 _moveDirectionNormalized{0};
  float _healthRegenCooldownTimeRemaining = 0;
  float _healthRegenIntervalTimeRemaining = 0;
  float _ghostTimeRemaining = 0;
  bool _isGhost = false;
  bool _bloodTrialHeroCanRespawn = true;

  AUTHORED(Player, Component, _moveSpeed, _healthRegenCooldown, _healthRegenInterval, _healthRegenMultiplier,
           _ghostDuration, _attackRangeImage, _ghostTimerUI)
};

}  // namespace bk
