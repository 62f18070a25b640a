/*
 * Checks what worn gear does for troops, towers and mills. The tests start a night or level with
 * one item at a given tier, place units at offsets from the hero, let game time pass and compare
 * exact health, multipliers or money. Several go on into a second night, because the effects are
 * limited per night or start only with one.
 */
#include "combat/buildings/mill.h"
#include "combat/troops/player_rally.h"
#include "powers/specials/special_attack.h"
#include "support/ability_fixture.h"

namespace bk {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TownAbilityTest : public AbilityFixture {
 protected:
  // With 10 of 100 health left, a heal reads directly as points: 25 afterwards means 15 healed. A
  // hit of 10 is just enough to kill.
  PlayerUnit& Wounded(Vec2 fromHero) {
    PlayerUnit& troop = Soldier(fromHero);
    troop.GetHealthSystem().SetBaseHealth(100);
    troop.GetHealthSystem().SetCurrentHealth(10);
    return troop;
  }
  static float HealthOf(const PlayerUnit& troop) { return troop.GetHealthSystem().CurrentHealth(); }
  /// Has it join the hero's rally, and then leaves it far behind.
  PlayerUnit& Straggler(Vec2 fromHero) {
    // It has to start beside the hero for the rally to take it in, and the frames let it join
    // before it is moved away.
    PlayerUnit& troop = Wounded({1, 1});
    Hero().Get<PlayerRally>().StartRallying();
    Frames(3);
    troop.GetEntity().SetPosition(kArena + fromHero);
    return troop;
  }
};

TEST_F(TownAbilityTest, TheChaliceHealsThoseNearOnceAndFromTierFourFollowersAnywhere) {
  for (const auto& [tier, follower] : {std::pair(3, 10.0F), {4, 25.0F}}) {
    SCOPED_TRACE(tier);
    StartNightWith("healing-chalice", tier);
    const PlayerUnit& straggler = Straggler({8, 0});
    const PlayerUnit& close = Straggler({1, -1});
    // Nearer than the straggler, 6 against 8, but no follower. It stays at 10 in both tiers, which
    // shows that tier 4 reaches followers and not simply farther.
    const PlayerUnit& far = Wounded({6, 0});
    ASSERT_TRUE(Appears("Ring"));
    EXPECT_FLOAT_EQ(HealthOf(close), 25);
    EXPECT_FLOAT_EQ(HealthOf(straggler), follower);
    EXPECT_FLOAT_EQ(HealthOf(far), 10);
  }
}

TEST_F(TownAbilityTest, TheSpecialAttackHealsAtOnceSkipsFallenFollowersAndRestartsTheInterval) {
  StartNightWith("healing-chalice", 6);
  Kill(Straggler({8, 0}).GetHealthSystem());
  HealthSystem& justFallen = Straggler({8, 1}).GetHealthSystem();
  const PlayerUnit& living = Straggler({8, -1});
  RunFor(2);

  // Dies right before the attack, with no frame between, while the other fallen follower has been
  // dead for two seconds. Neither may trip the heal or be revived by it.
  justFallen.TakeDamage(MakeHit(10), nullptr);
  Hero().SpawnedSpecialAttack()->Activate();
  EXPECT_FALSE(justFallen.IsAlive());
  EXPECT_FLOAT_EQ(HealthOf(living), 35);
  // Two seconds of the interval had passed before the attack. Had it not restarted, the next heal
  // would fall about 3 seconds from here; instead it comes between 4.8 and 5.2.
  RunFor(4.8);
  EXPECT_FLOAT_EQ(HealthOf(living), 35);
  RunFor(0.4);
  EXPECT_FLOAT_EQ(HealthOf(living), 60);
}

TEST_F(TownAbilityTest, TheUnicornBlessesOneTroopAtATimeAndEachOnceANight) {
  StartNightWith("unicorn", 6);
  PlayerUnit* troops[] = {&Soldier({2, 0}), &Soldier({-2, 0})};
  // Counts the troops whose damage and health multipliers both match, so a half-applied blessing
  // isn't counted.
  const auto blessed = [&](float factor) {
    return std::ranges::count_if(troops, [factor](const PlayerUnit* troop) {
      return std::abs(troop->GetDamage().DamageMultiplier() - factor) < 0.001F &&
             std::abs(troop->GetHealthSystem().HealthMultiplier() - factor) < 0.001F;
    });
  };
  RunFor(6);
  EXPECT_EQ(blessed(1.3F), 1);
  RunFor(14);
  EXPECT_EQ(blessed(1.3F), 2);
  EXPECT_TRUE(troops[0]->GetHealthSystem().IsFull());
  EXPECT_EQ(troops[0]->GetEntity().LocalScale(), Vec2(1.25F));

  WinNight();
  StartNight();
  // The hits alone must bring the blessing, as no time runs before the check. The second hit must
  // not bless again: 1.3 * 1.3 = 1.69 is expected, not 2.197.
  for (int hit = 0; hit < 2; ++hit) troops[0]->GetHealthSystem().TakeDamage(MakeHit(1), nullptr);
  EXPECT_EQ(blessed(1.3F * 1.3F), 1);
  EXPECT_EQ(troops[0]->GetEntity().LocalScale(), Vec2(1.25F * 1.25F));
}

TEST_F(TownAbilityTest, AFallenTroopPoisonsItsKillerByItsOwnHealth) {
  StartNightWith("viper-ring", 4);
  DrawMelee();
  Enemy& killer = Post({-3, 0});
  // These fall without a killer being named; the next five name the enemy. Its total loss is 3 *
  // 16 = 48, so five falls don't add up to 240.
  for (int i = 0; i < 5; ++i) Kill(Wounded({1, 0}).GetHealthSystem());
  for (int i = 0; i < 5; ++i) Wounded({1, 0}).GetHealthSystem().TakeDamage(MakeHit(10), &killer.GetEntity());
  RunFor(5);
  const HealthSystem& health = killer.GetHealthSystem();
  EXPECT_NEAR(health.MaxHealth() - health.CurrentHealth(), 3 * 16, 0.1);
}

TEST_F(TownAbilityTest, TowerShotsFreezeFromTheFirstNightThatTheTowerSeesBegin) {
  StartNightWith("frost-lantern", 6);
  const Vec2 underTower = Build("tower").Position() + Vec2(-3, 0) - kArena;
  const Enemy& first = Post(underTower);
  RunFor(30);
  // Proves that the tower did hit; otherwise an unfrozen enemy would say nothing.
  EXPECT_FALSE(first.GetHealthSystem().IsFull());
  EXPECT_FALSE(first.IsFrozen());

  WinNight();
  EnterArena();
  const Enemy& second = Post(underTower);
  ASSERT_TRUE(RunUntil([&] { return second.IsFrozen(); }, kPatience));
  EXPECT_EQ(second.FrozenTimeRemaining(), 2);
}

TEST_F(TownAbilityTest, MillsEarnAndBearMoreRaiseHandsOnceANightAndPayWhenTheyFall) {
  StartLevel();
  const Mill& plain = *As<Mill>(&Build("mill"));
  // Copied out by value, because this mill belongs to the level that the next StartLevel replaces.
  const int income = plain.Income();
  const float health = plain.GetHealthSystem().MaxHealth();

  StartLevel({.gear = {{"golden-sheaf", 6}}});
  const Mill& mill = *As<Mill>(&Build("mill"));
  EXPECT_EQ(mill.Income(), income + 4);
  EXPECT_FLOAT_EQ(mill.GetHealthSystem().MaxHealth(), health * 1.75F);
  for (int night = 0; night < 2; ++night) {
    StartNight();
    const int money = Level().Money();
    mill.GetHealthSystem().TakeDamage(MakeHit(1), nullptr);
    Kill(mill.GetHealthSystem());
    // The mill was hit and then killed, yet only one group of three may appear. The second round
    // shows that the limit is lifted for a new night.
    EXPECT_THAT(Spawned("mill-hand"), SizeIs(3));
    EXPECT_EQ(Level().Money(), money + 2);
    WinNight();
    EXPECT_THAT(Spawned("mill-hand"), IsEmpty());
  }
}

}  // namespace
}  // namespace bk
