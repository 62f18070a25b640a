/*
 * Defines the perks that improve the hero: health, dodging, criticals, damage, speed, a blast on
 * falling and a free special attack. Most change the hero's numbers once, on their first frame,
 * and keep nothing to undo it with. The others subscribe to an event there and act each time it is
 * raised. Descriptions use authored fields only, so a card can show them before the perk is
 * spawned.
 */
#include "combat/buildings/house.h"
#include "combat/hero/player.h"
#include "combat/hero/weapon.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk.h"
#include "powers/shared/building_kinds.h"
#include "powers/shared/explosion.h"
#include "powers/shared/hero_amounts.h"
#include "powers/specials/special_attack.h"

namespace bk {

/// The hero lasts longer.
class ExtraHealthHeroPerk final : public Perk {
 public:
  // The text and the effect share one field, so a card promises what the perk applies.
  std::string GetDisplayDescription() const override { return DescribeIncrease(_healthMultiplier); }

 private:
  void OnFirstFrame() override { ScaleHealth(HeroHealth(), _healthMultiplier); }

  float _healthMultiplier = 1;

  AUTHORED(ExtraHealthHeroPerk, Perk, _healthMultiplier)
};
REGISTER_TYPE(ExtraHealthHeroPerk)

/// Every house that is built makes the hero last longer, whatever becomes of it.
class MoreHousesMoreHeroHealthPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_healthMultiplier); }

 private:
  void OnFirstFrame() override {
    // Each house scales the health that earlier ones have already raised, so the gains compound:
    // at 1.1, three houses give 1.1 × 1.1 × 1.1 = 1.331. Nothing listens for a house's fall, so no
    // gain is taken back.
    WatchBuildingsOfKind<House>(this, [this](House&) { ScaleHealth(HeroHealth(), _healthMultiplier); });
  }

  float _healthMultiplier = 1;

  AUTHORED(MoreHousesMoreHeroHealthPerk, Perk, _healthMultiplier)
};
REGISTER_TYPE(MoreHousesMoreHeroHealthPerk)

/// The hero dodges more often.
class ExtraDodgeChanceHeroPerk final : public Perk {
 public:
  // The field is a percentage already, so it goes into the text without the conversion that
  // multipliers need.
  std::string GetDisplayDescription() const override { return Describe({{"increasedPct", _extraDodgeChancePct}}); }

 private:
  // Adds percentage points to the current chance and doesn't scale it: 10 with an extra 5 becomes
  // 15.
  void OnFirstFrame() override { HeroHealth().SetDodgeChancePct(HeroHealth().DodgeChancePct() + _extraDodgeChancePct); }

  float _extraDodgeChancePct = 0;

  AUTHORED(ExtraDodgeChanceHeroPerk, Perk, _extraDodgeChancePct)
};
REGISTER_TYPE(ExtraDodgeChanceHeroPerk)

/// More of the hero's hits are critical.
class ExtraCritChanceHeroPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"increasedPct", _extraCritChancePct}}); }

 private:
  // The first argument is the extra chance and the second the extra damage; the 0 leaves the
  // damage alone.
  void OnFirstFrame() override { AddHeroCrit(_extraCritChancePct, 0); }

  float _extraCritChancePct = 0;

  AUTHORED(ExtraCritChanceHeroPerk, Perk, _extraCritChancePct)
};
REGISTER_TYPE(ExtraCritChanceHeroPerk)

/// The hero's critical hits do more.
class ExtraCritDamageHeroPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"increasedPct", _extraCritDamagePct}}); }

 private:
  void OnFirstFrame() override { AddHeroCrit(0, _extraCritDamagePct); }

  float _extraCritDamagePct = 0;

  AUTHORED(ExtraCritDamageHeroPerk, Perk, _extraCritDamagePct)
};
REGISTER_TYPE(ExtraCritDamageHeroPerk)

/// Both of the hero's weapons hit harder.
class HerosMightPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_damageMultiplier); }

 private:
  void OnFirstFrame() override {
    // Each weapon holds its own damage, so both have to be scaled.
    ScaleDamage(HeroRangedWeapon().GetDamage(), _damageMultiplier);
    ScaleDamage(HeroMeleeWeapon().GetDamage(), _damageMultiplier);
  }

  float _damageMultiplier = 1;

  AUTHORED(HerosMightPerk, Perk, _damageMultiplier)
};
REGISTER_TYPE(HerosMightPerk)

/// The hero rides faster.
class SwiftRidingPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_moveSpeedMultiplier); }

 private:
  // Works from the current speed, so it builds on earlier changes: 5 at a multiplier of 1.2
  // becomes 6.
  void OnFirstFrame() override { TheHero().SetMoveSpeed(TheHero().MoveSpeed() * _moveSpeedMultiplier); }

  float _moveSpeedMultiplier = 1;

  AUTHORED(SwiftRidingPerk, Perk, _moveSpeedMultiplier)
};
REGISTER_TYPE(SwiftRidingPerk)

/// The hero goes down with a blast.
class DeathburstHeroPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override {
    return DescribeShare("damagePct", _damageFromMaxHealthMultiplier);
  }

 private:
  void OnFirstFrame() override {
    // Stays subscribed, so a hero who comes back and falls again sets off another blast.
    HeroHealth().OnHealthDepleted.Subscribe(this, [this] {
      // The blast is centred half a unit above the hero's position. The damage is worked out at
      // the fall, so health gained since the perk was picked counts too.
      Explode(_explosionPrefab, TheHero().Position() + Vec2(0, 0.5F), _targetLayerMask,
              MaxHealthShare(_damageFromMaxHealthMultiplier));
    });
  }

  float _damageFromMaxHealthMultiplier = 0;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetLayerMask;

  AUTHORED(DeathburstHeroPerk, Perk, _damageFromMaxHealthMultiplier, _explosionPrefab, _targetLayerMask)
};
REGISTER_TYPE(DeathburstHeroPerk)

/// The first, third, fifth... special attack of a night has no cooldown.
class CastSpecialAttackTwicePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe(); }

 private:
  void OnFirstFrame() override {
    // Perks take their first frame after what appears with them, so the hero's special attack, if
    // there is one, is already in place.
    SpecialAttack* special = TheHero().SpawnedSpecialAttack();
    if (!special) return;
    special->OnCooldownStarted.Subscribe(this, [this, special] {
      // The count goes up before the test. The first cast makes it 1, which is odd, so its
      // cooldown ends at once; the second makes it 2 and has to wait.
      if (++_castCount % 2 == 1) special->FinishCooldown();
    });
    // Without this reset, a night with an odd number of casts would leave the next one starting on
    // a cast that has to wait.
    WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { _castCount = 0; });
  }

  int _castCount = 0;

  AUTHORED(CastSpecialAttackTwicePerk, Perk)
};
REGISTER_TYPE(CastSpecialAttackTwicePerk)

}  // namespace bk
