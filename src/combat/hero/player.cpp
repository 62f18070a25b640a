/*
 * Builds the hero from his gear and runs him frame by frame. SetupHeroAndGear has to come first,
 * since nearly everything else uses the parts it spawns. OnFrame reads the input and animates,
 * then either waits as a ghost or picks a target and regenerates, while OnPhysicsStep turns the
 * same direction into velocity. BecomeGhost and BecomeNotGhost switch between the two modes and
 * keep flag, collider, timer and opacity in step.
 */
#include "combat/hero/player.h"

#include "combat/effects/fill_image_tween_ui.h"
#include "core/state/game_manager.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level/input/touch_movement.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/specials/special_attack.h"

namespace bk {
namespace {

// The 4.0F keeps this a float division; 4 / 3 in integers would be 1.
constexpr float kMooseRiderSpeed = 4.0F / 3;
constexpr float kShadowAlpha = 0.4F;
constexpr float kGhostAlpha = 0.25F;
constexpr float kGhostShadowAlpha = 0.15F;

// Models, abilities and the marker icon all come through here, so a test level swaps the whole
// outfit at this one place.
const GearInstance& GearFor(GearType type) {
  const GameManager& game = GameManager::Instance();
  return game.IsTesting() ? *LevelManager::Instance().LevelTestData().GearIn(type) : *game.GetEquippedGear(type);
}

Template<> ModelFor(GearType type) { return GearFor(type).GetGearData().Prefab(); }

/// None for an item without one.
Ability* SpawnAbility(GearType type) {
  const GearInstance& gear = GearFor(type);
  const Template<Ability> prefab = gear.GetGearData().AbilityPrefab();
  if (!prefab) return nullptr;
  Ability& ability = prefab.Spawn();
  ability.SetCurrentTier(gear.CurrentTier());
  return &ability;
}

}  // namespace

REGISTER_TYPE(Player)

void Player::SetupHeroAndGear() {
  HealthSystem& health = GetHealthSystem();
  health.OnDamageTaken.Subscribe(this, &Player::ReactToHit);
  health.OnHealthDepleted.Subscribe(this, &Player::BecomeGhost);

  _mountPrefab = ModelFor(GearType::Mount);
  _heroPrefab = ModelFor(GearType::Hero);
  // The parts nest: the mount under the player, the hero under the mount's holder, the weapons
  // under the hero's. Each needs the one before it, so this order is fixed.
  _spawnedMount = _mountPrefab.SpawnUnder(GetEntity()).Get<Mount>();
  _spawnedHero = _heroPrefab.SpawnUnder(_spawnedMount->HeroHolder()).Get<Hero>();
  // The hero's ability is spawned here to keep hold of it, which is why his type is missing from
  // the loop below; listing it there would spawn a second one.
  _spawnedSpecialAttack = As<SpecialAttack>(SpawnAbility(GearType::Hero));
  _heroBubbleMarkerIcon = GearFor(GearType::Hero).GetGearData().HeroBubbleMarkerIcon();
  _spawnedMeleeWeapon = ModelFor(GearType::MeleeWeapon).SpawnUnder(_spawnedHero->WeaponHolder()).Get<Weapon>();
  _spawnedRangedWeapon = ModelFor(GearType::RangedWeapon).SpawnUnder(_spawnedHero->WeaponHolder()).Get<Weapon>();
  for (const GearType type :
       {GearType::Mount, GearType::RangedWeapon, GearType::MeleeWeapon, GearType::Artefact, GearType::Ring}) {
    SpawnAbility(type);
  }

  const GameManager& game = GameManager::Instance();
  _spawnedMeleeWeapon->GetDamage().SetBaseDamage(game.CalculateTotalMeleeDamage());
  _spawnedRangedWeapon->GetDamage().SetBaseDamage(game.CalculateTotalRangedDamage());
  health.SetBaseHealth(game.CalculateTotalHealth());
  // SetEquippedWeapon hides only the weapon equipped before, and so far there is none, so the
  // melee weapon has to be hidden by hand.
  _spawnedMeleeWeapon->GetEntity().Hide();
  SetEquippedWeapon(*_spawnedRangedWeapon);
}

void Player::SetEquippedWeapon(Weapon& weapon) {
  if (_equippedWeapon) _equippedWeapon->GetEntity().Hide();
  _equippedWeapon = weapon;
  GetTargetFinder().SetBaseSearchRadius(weapon.AttackRange());
  GetTargetFinder().SetTargetLayerMask(weapon.TargetLayerMasks());
  // The image is sized by diameter: a range of 3 makes it 6 wide.
  _attackRangeImage->SetSize(Vec2(2 * weapon.AttackRange()));
  weapon.GetEntity().Show();
}

void Player::SwitchWeapon() {
  SetEquippedWeapon(IsRangedWeaponEquipped() ? *_spawnedMeleeWeapon : *_spawnedRangedWeapon);
}

void Player::OnFirstFrame() {
  _touchMovement = World::FindFirst<TouchMovement>(Hidden::Include);
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { _attackRangeImage->GetEntity().Show(); });
  WaveManager::Instance().OnWaveWon.Subscribe(this, &Player::GreetDay);
  _attackRangeImage->GetEntity().Hide();
}

void Player::OnFrame() {
  // Only the direction is kept, so the length of the input doesn't change his speed.
  _moveDirectionNormalized = Normalized(_touchMovement->MovementAmount());
  Animate();
  // Comes after the input and the animation, so a ghost can still move about, but it neither
  // targets nor regenerates.
  if (_isGhost) return WaitAsGhost();
  SetTarget(GetTargetFinder().GetTarget());
  // In a wave, the range shows only while there is no target. Outside one the image is left alone,
  // so it stays as GreetDay hid it.
  if (WaveManager::Instance().WaveInProgress()) _attackRangeImage->GetEntity().SetActive(!_currentTarget);
  Regenerate();
}

void Player::OnPhysicsStep() {
  // With no sideways movement he keeps his last facing.
  if (_moveDirectionNormalized.x != 0) GetEntity().SetRotation(Rotation::Facing(_moveDirectionNormalized.x < 0));
  Get<Body>().SetVelocity(_moveDirectionNormalized * _moveSpeed);
}

void Player::Animate() {
  const std::string_view state = IsMoving() ? "Move" : "Idle";
  _spawnedMount->GetAnimator().Play(state);
  // Set in every frame, so the rider drops back to normal speed as soon as he stops.
  _spawnedHero->GetAnimator().SetSpeed(IsMoving() && _spawnedMount->IsMooseType() ? kMooseRiderSpeed : 1);
  _spawnedHero->GetAnimator().Play(state);
}

void Player::SetTarget(HealthSystem* target) {
  if (target != _currentTarget) {
    // Has to happen while the old handler is still known, or the former target would keep its
    // outline.
    if (_currentTargetMaterialHandler) _currentTargetMaterialHandler->SelectOutline(false);
    _currentTarget = target;
    _currentTargetMaterialHandler = target ? target->FindInChildren<MaterialHandler>() : nullptr;
  }
  // In every frame, because a thaw takes the outline off.
  if (_currentTargetMaterialHandler) _currentTargetMaterialHandler->SelectOutline(true);
}

// Heals in steps once the cooldown since the last hit is over: with a maximum of 200 and a
// multiplier of 0.05, each step gives 10. At full health neither timer runs.
void Player::Regenerate() {
  HealthSystem& health = GetHealthSystem();
  if (health.IsFull()) return;
  _healthRegenCooldownTimeRemaining -= Time::Delta();
  if (_healthRegenCooldownTimeRemaining > 0) return;
  _healthRegenIntervalTimeRemaining -= Time::Delta();
  if (_healthRegenIntervalTimeRemaining > 0) return;
  _healthRegenIntervalTimeRemaining = _healthRegenInterval;
  health.Heal(health.MaxHealth() * _healthRegenMultiplier);
}

void Player::ReactToHit() {
  _healthRegenCooldownTimeRemaining = _healthRegenCooldown;
  _spawnedMount->GetMaterialHandler().DamageFlash();
  _spawnedHero->GetMaterialHandler().DamageFlash();
}

void Player::BecomeGhost() {
  _isGhost = true;
  // OnFrame no longer updates a ghost's target, so the target and its outline must be cleared
  // here.
  SetTarget(nullptr);
  // EnemyStandard reads this switch too: a disabled collider ends its chase.
  GetHealthSystem().HitCollider().SetEnabled(false);
  _attackRangeImage->GetEntity().Hide();
  // Without this flag no countdown starts and WaitAsGhost doesn't bring him back, but GreetDay
  // still does.
  if (_bloodTrialHeroCanRespawn) {
    _ghostTimeRemaining = _ghostDuration;
    _ghostTimerUI->StartFill(0, 1, _ghostDuration);
    _ghostTimerUI->GetEntity().Show();
  }
  SetOpacity(kGhostAlpha, kGhostShadowAlpha);
}

void Player::WaitAsGhost() {
  _ghostTimeRemaining -= Time::Delta();
  if (_ghostTimeRemaining <= 0 && _bloodTrialHeroCanRespawn) BecomeNotGhost(GetHealthSystem().MaxHealth());
}

void Player::BecomeNotGhost(float health) {
  _isGhost = false;
  GetHealthSystem().HitCollider().SetEnabled(true);
  // Follows the flag and the collider, so subscribers of OnHealthChanged already find him solid
  // again.
  GetHealthSystem().SetCurrentHealth(health);
  _ghostTimerUI->GetEntity().Hide();
  _ghostTimerUI->StopFill();
  SetOpacity(1, kShadowAlpha);
}

void Player::GreetDay() {
  if (_isGhost) {
    // Healing alone would leave a ghost faded and with his collider off.
    BecomeNotGhost(GetHealthSystem().MaxHealth());
  } else {
    GetHealthSystem().HealFully();
  }
  _attackRangeImage->GetEntity().Hide();
}

void Player::Select() {
  SetOutline(true);
  OnSelected.Raise();
}

void Player::Unselect() {
  SetOutline(false);
  OnUnselected.Raise();
}

void Player::Place(Vec2 point) {
  GetEntity().SetPosition(point);
  OnPlaced.Raise();
}

void Player::SetOutline(bool outlined) {
  _spawnedMount->GetMaterialHandler().SelectOutline(outlined);
  _spawnedHero->GetMaterialHandler().SelectOutline(outlined);
}

void Player::SetOpacity(float figure, float shadow) {
  for (Sprite* sprite : Sprites()) sprite->SetAlpha(figure);
  // The shadow isn't among Sprites(), because it has a lower opacity of its own in both modes.
  _spawnedMount->ShadowSpriteRenderer().SetAlpha(shadow);
}

std::vector<Ref<Material>> Player::Materials() const {
  std::vector<Ref<Material>> materials;
  for (Sprite* sprite : Sprites()) materials.emplace_back(sprite->GetMaterial());
  return materials;
}

std::array<Sprite*, 4> Player::Sprites() const {
  // Both weapons are listed, the hidden one too, so a switch as a ghost brings up a weapon that is
  // just as faded.
  return {&_spawnedHero->GetSprite(), &_spawnedMount->GetSprite(), &_spawnedMeleeWeapon->GetSprite(),
          &_spawnedRangedWeapon->GetSprite()};
}

}  // namespace bk
