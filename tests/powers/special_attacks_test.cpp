/*
 * Tests what each special attack does to the level, to enemies and to the hero. The first group
 * lays chosen numbers over a real template, puts the hero in an open field and measures the health
 * lost by dummies and tough enemies at known offsets. Expected damage is worked out from the
 * hero's own amounts, so the tests hold when his base values change. A second group runs once per
 * hero with the gear as it is, and checks that the power repeats night after night, leaves nothing
 * behind and describes its tiers.
 */
#include <fmt/format.h>

#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile.h"
#include "combat/troops/player_rally.h"
#include "combat/troops/player_unit.h"
#include "core/gear/gear_data.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "powers/shared/hero_amounts.h"
#include "powers/specials/special_attack.h"
#include "support/dummy.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using testing::FloatNear;
using testing::UnorderedElementsAre;

/// Open ground in the south of the island, out of the town hall's range.
constexpr Vec2 kField{-9, -4.5F};

class SpecialAttacks : public LevelFixture {
 protected:
  /// A night with a template under specials/, and these values laid over it. The hero stands in the field and holds
  /// his melee weapon, so that he leaves alone what is a few steps away.
  void StartNightWith(const std::string& special, const std::string& values, int tier = 1) {
    // The tier is part of the name, so a test that loops over tiers provides a separate template
    // and gear item for each.
    const std::string name = fmt::format("{}-{}", special, tier);
    Content::Instance().Provide("templates/" + name + ".yaml", fmt::format("base: specials/{}\n{}", special, values));
    Content::Instance().Provide("data/gear/" + name + ".yaml",
                                fmt::format("{{base: gear/prince, abilityPrefab: {}}}", name));
    Saves().IsSaveBlocked = true;  // A save has no index for an item outside the database.
    StartLevel({.gear = {{name, tier}}});
    StartNight();
    Hero().SwitchWeapon();
    // Offsets in the tests count from here, so the hero is moved only once the night has begun.
    Hero().GetEntity().SetPosition(kField);
  }

  static SpecialAttack& Special() { return *Hero().SpawnedSpecialAttack(); }
  static bool IsReady() { return Special().ActiveTimeRemaining() <= 0 && Special().CooldownTimeRemaining() <= 0; }
  static bool ShowsSecondIcon() {
    return Sight::Find("SpecialAttack/Icon")->Get<Image>().GetSprite() != Special().Icon();
  }
  // The large health pool keeps a dummy alive through the strikes, so the loss shows the full
  // damage.
  static HealthSystem& DummyAt(Vec2 offset) { return SpawnDummy({.at = kField + offset, .health = 10000}); }

  Enemy& ToughEnemyAt(Vec2 offset, const std::string& kind = "marcher") {
    Enemy& enemy = SpawnEnemy(kind, kField + offset);
    enemy.GetHealthSystem().SetBaseHealth(10000);
    return enemy;
  }
};

TEST_F(SpecialAttacks, ThunderStrikesOnItsBeatWithinItsBoxUntilThePhaseEnds) {
  StartNightWith("thunderbolt",
                 "ThunderboltSpecialAttack: {activeTime: 2.2, spawnInterval: 0.5, damageFromRangedMultiplier: 2}");
  // This dummy stands 9 away and the other about 8.5, yet only this one is hit: the area is a box,
  // not a circle.
  const HealthSystem& inside = DummyAt({-9, 0});
  const HealthSystem& outside = DummyAt({-6, -6});
  Special().Activate();
  EXPECT_NEAR(Lost(inside), RangedDamageShare(2), 0.01);
  RunFor(4);
  // The first strike comes with the press, and others follow at 0.5, 1, 1.5 and 2 seconds; 2.2
  // ends the phase before a sixth.
  EXPECT_NEAR(Lost(inside), 5 * RangedDamageShare(2), 0.01);
  EXPECT_EQ(Lost(outside), 0);
}

TEST_F(SpecialAttacks, TheShieldSendsShotsBackAndTakesOnlyItsOwnProtectionAway) {
  StartNightWith("invulnerable", "InvulnerableSpecialAttack: {activeTime: 3, attackSpeedMultiplier: 2}");
  HealthSystem& shooter = DummyAt({-4, 0});
  const auto shoot = [&] {
    Content::LoadTemplate<Projectile>("projectiles/stone")
        .SpawnAt(shooter.Position())
        .Setup(HeroHealth(), LayerMask::Named("Player"), 9, &shooter.GetEntity());
    // Gives the stone time to fly there and back, and leaves one of the shield's 3 seconds.
    RunFor(2);
  };
  Special().Activate();
  EXPECT_EQ(HeroMeleeWeapon().AttackSpeedMultiplier(), 2);
  EXPECT_EQ(HeroRangedWeapon().AttackSpeedMultiplier(), 2);
  HeroHealth().TakeDamage(MakeHit(50), &shooter.GetEntity());
  shoot();
  EXPECT_EQ(Lost(HeroHealth()), 0);
  EXPECT_EQ(Lost(shooter), 9);

  // Sources of invulnerability add up. This second one must outlast the shield, which ends 3
  // seconds after the press, during the next wait.
  HeroHealth().AddInvulnerabilitySource();
  RunFor(1.1);
  EXPECT_EQ(HeroMeleeWeapon().AttackSpeedMultiplier(), 1);
  EXPECT_TRUE(HeroHealth().IsInvulnerable());
  HeroHealth().RemoveInvulnerabilitySource();
  shoot();
  EXPECT_EQ(Lost(HeroHealth()), 9);
  // The shooter's loss is still that of the first stone, so the second one was not sent back.
  EXPECT_EQ(Lost(shooter), 9);
}

TEST_F(SpecialAttacks, TheTeleportStrikesTheNearestAndSomeOthersOnceAndSkipsFallenFollowers) {
  StartNightWith("teleport",
                 "TeleportToNearestEnemySpecialAttack: {mainDamageFromMeleeMultiplier: 3, "
                 "extraDamageFromMeleeMultiplier: 1, extraDamageAmount: 2}");
  const auto soldier = Content::LoadTemplate<PlayerUnit>("troops/soldier");
  PlayerUnit& fallen = soldier.SpawnAt(kField + Vec2(1, 0));
  const PlayerUnit& follower = soldier.SpawnAt(kField + Vec2(0, 1));
  Hero().Get<PlayerRally>().StartRallying();
  RunFor(0.1);
  ASSERT_EQ(Hero().Get<PlayerRally>().PlayerUnits().size(), 2U);
  // Killed after joining the rally, so that the teleport meets a follower who has died in the
  // meantime.
  Kill(fallen.GetHealthSystem());
  Frames(2);

  const std::array others = {&DummyAt({5, 0}), &DummyAt({6, 0}), &DummyAt({9, 0})};
  const HealthSystem& nearest = DummyAt({3, 0});
  // As near to the hero's start as the first of the others, but 8 away from where he lands, while
  // they are 2, 3 and 6 away. Reach counts from the landing spot.
  const HealthSystem& beyondReach = DummyAt({-5, 0});
  Special().Activate();
  EXPECT_EQ(Hero().Position(), nearest.Position());
  EXPECT_EQ(follower.Position(), nearest.Position());
  EXPECT_NEAR(Lost(nearest), MeleeDamageShare(3), 0.01);
  const auto struck = FloatNear(MeleeDamageShare(1), 0.01F);
  // Two extra strikes go to any two of the three, so the order is left open; a double strike on
  // one of them would fail.
  EXPECT_THAT((std::array{Lost(*others[0]), Lost(*others[1]), Lost(*others[2])}),
              UnorderedElementsAre(0, struck, struck));
  EXPECT_EQ(Lost(beyondReach), 0);
}

TEST_F(SpecialAttacks, ATeleportWithNobodyToJumpAtStaysReady) {
  StartNightWith("teleport", "");
  // The night brings its own enemies, and a single one would give the teleport a target.
  for (Enemy* enemy : World::FindAll<Enemy>()) Kill(enemy->GetHealthSystem());
  Special().Activate();
  EXPECT_TRUE(IsReady());
  EXPECT_EQ(Hero().Position(), kField);
}

TEST_F(SpecialAttacks, TheFreezeHoldsThoseInRangeAndHurtsThemFromTierFour) {
  for (const int tier : {3, 4}) {
    StartNightWith("freeze", "FreezeSpecialAttack: {range: 4, freezeTime: 3}", tier);
    const Enemy& near = ToughEnemyAt({3, 0});
    const Enemy& far = ToughEnemyAt({5, 0});
    Special().Activate();
    // No time has passed since the press, so the full freeze time is still there.
    EXPECT_EQ(near.FrozenTimeRemaining(), 3);
    // Tier three must do no damage at all, and tier four some.
    EXPECT_EQ(Lost(near.GetHealthSystem()) > 0, tier == 4);
    EXPECT_FALSE(far.IsFrozen());
    RunFor(3.1);
    EXPECT_FALSE(Sight::Find("frozen-ground"));
  }
}

TEST_F(SpecialAttacks, ATurretHasTheHerosSharesAndShootsUntilEnemiesSmashIt) {
  StartNightWith("turret",
                 "SpawnTurretSpecialAttack: {healthFromMaxHealthMultiplier: 0.1, damageFromRangedMultiplier: 0.5}");
  const HealthSystem& target = DummyAt({-3, 0});
  Special().Activate();
  // The reference turns false once the turret is destroyed, which the wait further down relies on.
  const Ref<HealthSystem> turret = Sight::Find("turret")->Get<HealthSystem>();
  EXPECT_FLOAT_EQ(turret->CurrentHealth(), MaxHealthShare(0.1F));
  ASSERT_TRUE(RunUntil([&] { return Lost(target) > 0; }));
  EXPECT_NEAR(Lost(target), RangedDamageShare(0.5F), 0.01);

  // Takes the hero out of the field, leaving the turret to face the enemy there.
  Hero().GetEntity().SetPosition({10, -4});
  ToughEnemyAt({-1, 0});
  ASSERT_TRUE(RunUntil([&] { return !turret; }));
  EXPECT_TRUE(Sight::Find("turret-wreck"));
}

TEST_F(SpecialAttacks, MinionsHaveTheHerosSharesAndFight) {
  StartNightWith("minions",
                 "SpawnMinionsSpecialAttack: {spawnAmount: 4, healthFromMaxHealthMultiplier: 0.2, "
                 "damageFromMeleeMultiplier: 0.5}");
  const HealthSystem& target = DummyAt({-3, 0});
  Special().Activate();
  ASSERT_TRUE(RunUntil([&] { return Lost(target) > 0; }));
  ASSERT_EQ(World::FindAll<PlayerUnit>().size(), 4U);
  for (const PlayerUnit* minion : World::FindAll<PlayerUnit>()) {
    EXPECT_TRUE(minion->OverwriteTownUpgrades());
    EXPECT_FLOAT_EQ(minion->GetHealthSystem().MaxHealth(), MaxHealthShare(0.2F));
    EXPECT_FLOAT_EQ(minion->GetDamage().BaseDamage(), MeleeDamageShare(0.5F));
  }
}

TEST_F(SpecialAttacks, TheBombPoisonsByItsCharge) {
  StartNightWith("bomb",
                 "SpawnBombSpecialAttack: {chargeUpTime: 2, damageFromRangedMultiplier: 2, poisonDuration: 1.5}");
  // The dose grows with the wait: the minimum of 1 at once, half of the double share after 1 of 2
  // seconds, and the whole of it from 2 seconds on, so waiting 5 adds nothing.
  for (const auto& [wait, dose] : {std::pair{0.0, 1.0F}, {1.0, RangedDamageShare(1)}, {5.0, RangedDamageShare(2)}}) {
    const HealthSystem& near = DummyAt({-2.5F, 0});
    const HealthSystem& far = DummyAt({-5, 0});
    Special().Activate();
    // The first press only lays the bomb. The button stays ready with its second icon, and the
    // next press sets the bomb off and starts the cooldown.
    EXPECT_TRUE(IsReady() && ShowsSecondIcon());
    RunFor(wait);
    Special().Activate();
    EXPECT_FALSE(IsReady() || ShowsSecondIcon());
    // Twice the poison's 1.5 seconds, so the whole dose has been dealt before it is measured.
    RunFor(3);
    EXPECT_NEAR(Lost(near), dose, dose * 0.03) << wait;
    EXPECT_EQ(Lost(far), 0);
    Special().FinishCooldown();
  }
}

TEST_F(SpecialAttacks, ABombsGrowthEndsWithItWhetherItBurstsOrDawnTakesIt) {
  StartNightWith("bomb", "SpawnBombSpecialAttack: {chargeUpTime: 10}");
  const auto flask = [] { return Sight::Find("Flask"); };
  for (const bool dawn : {false, true}) {
    SCOPED_TRACE(dawn);
    Special().FinishCooldown();
    Special().Activate();
    RunFor(2);
    // After 2 of 10 seconds the flask has grown by a tenth.
    EXPECT_NEAR(flask()->LocalScale().x, 1.1, 0.01);
    if (dawn) {
      WinNight();
    } else {
      Special().Activate();
    }
    // A growth that outlived its bomb would now write to freed memory, which the sanitizers report.
    RunFor(1);
    EXPECT_FALSE(flask());
  }
  StartNight();
  Special().Activate();
  EXPECT_TRUE(IsReady() && ShowsSecondIcon()) << "the new night's first press lays a new bomb";
  // The growth starts from the beginning too, not from where the last bomb left off.
  EXPECT_EQ(flask()->LocalScale().x, 1);
}

TEST_F(SpecialAttacks, TwoCoilsOnOneSpotStillShockWhoeverStepsThere) {
  StartNightWith("tesla-coil", "");
  // The hero doesn't move between the presses, so both coils stand on one point and the arc
  // between them has no length.
  for (int press = 0; press < 2; ++press) Special().Activate();
  Hero().GetEntity().SetPosition(kField + Vec2(6, 0));
  const Enemy& enemy = ToughEnemyAt({0, -0.2F});
  RunFor(0.1);
  EXPECT_GT(Lost(enemy.GetHealthSystem()), 0);
}

TEST_F(SpecialAttacks, TheTeslaArcHitsAnEnemyAtEachCrossingUntilItGoesOut) {
  StartNightWith("tesla-coil", "SpawnTeslaCoilSpecialAttack: {activeTime: 2, damageFromMeleeMultiplier: 2}");
  Special().Activate();
  EXPECT_TRUE(IsReady() && ShowsSecondIcon());
  Hero().GetEntity().SetPosition(kField + Vec2(6, 0));
  // The first coil stands at the field's origin and this one 6 to the side, so the arc runs along
  // the line between them.
  Special().Activate();
  EXPECT_FALSE(IsReady() || ShowsSecondIcon());

  Enemy& enemy = ToughEnemyAt({0, 0});
  // Frozen for the whole test, the enemy moves only where the test puts it.
  enemy.Freeze(60);
  const auto cross = [&] {
    // Starts on one side of the arc, stops almost on it and ends on the other side. Both ends are
    // out of its reach, so the next crossing is a new contact.
    for (const float y : {-1.0F, -0.2F, 1.0F}) {
      enemy.GetEntity().SetPosition(kField + Vec2(1, y));
      RunFor(0.1);
    }
  };
  cross();
  cross();
  // One hit per crossing, although the enemy lingers at the arc for a tenth of a second.
  EXPECT_NEAR(Lost(enemy.GetHealthSystem()), 2 * MeleeDamageShare(2), 0.01);
  // The crossings took 0.6 seconds, so the arc's 2 seconds are over by the end of this wait.
  RunFor(2);
  cross();
  EXPECT_NEAR(Lost(enemy.GetHealthSystem()), 2 * MeleeDamageShare(2), 0.01);
  EXPECT_FALSE(Sight::Find("tesla-coil"));

  Special().FinishCooldown();
  // Leaves a lone first coil for dawn to clear; the next night must start again from the first
  // icon.
  Special().Activate();
  WinNight();
  EXPECT_FALSE(Sight::Find("tesla-coil"));
  StartNight();
  EXPECT_FALSE(ShowsSecondIcon());
}

// The name picks the gear item and, with its hyphens replaced, also names the test.
struct HeroCase {
  std::string name;
  /// What one press puts in the level.
  std::string spawns;
};

const HeroCase kHeroes[] = {
    {"prince", "thunderbolt"}, {"paladin", "shield"}, {"shadow", "shadow-strike"}, {"frost-queen", "frozen-ground"},
    {"tinker", "turret"},      {"warden", "minion"},  {"alchemist", "bomb"}};

class EachHero : public SpecialAttacks, public testing::WithParamInterface<HeroCase> {
 protected:
  /// Less the power itself, whose object may go by the same name.
  static std::ptrdiff_t CountSpawned() {
    std::ptrdiff_t count = 0;
    World::SceneRoots().ForEachInTree([&count](const Entity& entity) {
      // The power is told apart by its component, so a night without a press counts zero even when
      // the names match.
      if (entity.Name() == GetParam().spawns && !entity.Find<SpecialAttack>()) ++count;
    });
    return count;
  }

  static std::array<float, 6> HeroNumbers() {
    return {MaxHealthShare(1),
            MeleeDamageShare(1),
            RangedDamageShare(1),
            HeroMeleeWeapon().AttackSpeedMultiplier(),
            HeroRangedWeapon().AttackSpeedMultiplier(),
            static_cast<float>(HeroHealth().IsInvulnerable())};
  }

  /// Wins a night while the power is at work. Gives how much the press spawned.
  std::ptrdiff_t PlayNight() {
    StartNight();
    EXPECT_TRUE(IsReady() && !ShowsSecondIcon());
    ToughEnemyAt({0, 0});
    Tap("SpecialAttack");
    // Counted before the night is won, since dawn clears away what the press put there.
    const std::ptrdiff_t spawned = CountSpawned();
    WinNight();
    EXPECT_EQ(CountSpawned(), 0);
    return spawned;
  }
};

TEST_P(EachHero, HasTheSamePowerNightAfterNightAndLeavesNothingBehind) {
  // Four nights let three be played in full and leave the fourth as the last.
  StartLevel({.gear = {{GetParam().name, 6}}, .nights = std::vector<std::string>(4, "Z: marcher")});
  const auto numbers = HeroNumbers();
  const std::ptrdiff_t spawned = PlayNight();
  EXPECT_GT(spawned, 0);
  EXPECT_EQ(PlayNight(), spawned);
  // Allows for rounding, as effects that are applied and taken back may not return the exact
  // float.
  EXPECT_THAT(HeroNumbers(), testing::Pointwise(testing::FloatEq(), numbers));
  ResumeLevel();
  EXPECT_EQ(PlayNight(), spawned);

  // The last night ends without a dawn.
  StartNight();
  Tap("SpecialAttack");
  WinNight();
  StartLevel();
  // A fresh level has nothing to take back, so here the numbers must be exactly equal.
  EXPECT_EQ(HeroNumbers(), numbers);
  EXPECT_EQ(PlayNight(), spawned);
}

TEST_P(EachHero, DescribesSixDifferentTiersInEveryLanguage) {
  const Template<Ability> special = Content::LoadAsset<GearData>("gear/" + GetParam().name).AbilityPrefab();
  // Shared by the languages, so all 18 texts must differ: a tier that reads like another fails,
  // and so does a language that falls back to another's text.
  std::set<std::string> texts;
  for (const char* language : {"en", "de", "es"}) {
    Localization::Instance().SelectLocale(language);
    for (int tier = 1; tier <= 6; ++tier) {
      const std::string text = special->GetTierDisplayDescription(tier);
      // Rejects an empty text, an error text, a placeholder brace left in and numbers with two or
      // more decimals, such as 0.25.
      EXPECT_THAT(text, testing::Not(testing::ContainsRegex("^$|Error|[{}]|[.,][0-9]{2}")));
      EXPECT_TRUE(texts.insert(text).second) << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EachHero, testing::ValuesIn(kHeroes), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest allows only letters, digits and underscores in these names, so frost-queen becomes
  // frost_queen.
  std::ranges::replace(name, '-', '_');
  return name;
});

TEST_F(SpecialAttacks, TheStormEndsWithTheLastNight) {
  StartLevel({.nights = {"Z: marcher"}});
  StartNight();
  Special().Activate();
  WinNight();
  // Without time left in the phase the check below would pass for the wrong reason.
  ASSERT_GT(Special().ActiveTimeRemaining(), 0);
  // The same offset at which the thunder test's dummy is hit, so a storm still going would strike
  // here.
  const HealthSystem& bystander = SpawnDummy({.at = Hero().Position() + Vec2(-9, 0)});
  RunFor(2);
  EXPECT_EQ(Lost(bystander), 0);
}

}  // namespace
}  // namespace bk
