/*
 * Checks what each weapon's ability does in a staged fight. A test starts a night with one item
 * and tier, posts enemies at chosen offsets from the hero, and lets him fight by himself. Watch
 * records the blows an enemy takes from then on, and these are compared with shares of the
 * weapon's damage. When a watch begins and where the hero stands therefore decide which blows are
 * counted.
 */
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "support/ability_fixture.h"

namespace bk {
namespace {

using testing::Each;
using testing::Field;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

class WeaponAbilityTest : public AbilityFixture {
 protected:
  // Matches a blow by its amount alone, with 0.01 of slack for rounding.
  static auto Of(float amount) { return Field(&Blow::amount, FloatNear(amount, 0.01F)); }
  /// Lets the hero fight until the watched one has been hit.
  [[nodiscard]] bool Struck(const std::shared_ptr<Blows>& blows) {
    // Gives up after kPatience and returns false, so callers have to assert the result.
    return RunUntil([&] { return !blows->empty(); }, kPatience);
  }
  /// Feeds him enemies that fall to one hit.
  [[nodiscard]] bool KillUntil(const std::function<bool()>& done) {
    // Empties itself once the enemy is gone, which is the cue to post the next one. So there is at
    // most one victim at a time.
    Ref<Enemy> victim;
    return RunUntil(
        [&] {
          // Asked before a new victim is posted, so none is added once the condition holds.
          if (done()) return true;
          if (!victim) victim = Post({1, 0}, 1);
          return false;
        },
        kPatience);
  }
};

TEST_F(WeaponAbilityTest, EachFreezerFreezesWhomItShouldForItsTiersTime) {
  const struct {
    const char* item;
    int tier;
    bool melee;
    // Seconds of freezing; 0 means that this enemy must not freeze at all.
    float target;
    float bystander;
  } cases[] = {
      {"ice-axe", 3, true, 1.5F, 1.5F}, {"ice-axe", 4, true, 2, 2},          {"frost-bow", 4, false, 2, 0},
      {"frost-bow", 5, false, 2, 2},    {"frost-bow", 6, false, 2.5F, 2.5F}, {"frost-bow", 1, false, 0, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} {}", row.item, row.tier));
    StartNightWith(row.item, row.tier);
    if (row.melee) DrawMelee();
    const Enemy& target = Post({1.2F, 0});
    const Enemy& bystander = Post({1.8F, 0});
    const Enemy& behind = Post({-2.5F, 0});
    // For a row with 0 the wait has to run out: 40 seconds without a freeze is the pass.
    EXPECT_EQ(RunUntil([&] { return target.IsFrozen(); }, 40), row.target > 0);
    // Read in the frame in which the freeze was first seen, so the full time must still be left. A
    // later look would find less.
    EXPECT_EQ(target.FrozenTimeRemaining(), row.target);
    EXPECT_EQ(bystander.FrozenTimeRemaining(), row.bystander);
    EXPECT_FALSE(behind.IsFrozen());
  }
}

TEST_F(WeaponAbilityTest, TheSweepHitsAllAroundButNotTheTargetAgain) {
  StartNightWith("sword", 4);
  DrawMelee();
  const auto target = Watch(Post({0.9F, 0}));
  const auto behind = Watch(Post({-1.5F, 0}));
  const auto far = Watch(Post({-3.5F, 0}));
  // The enemy behind is waited for, since it stands on the far side of the target and only the
  // sweep should get there. A sweep blow on the target would show up as a 0.8 among its full
  // blows.
  ASSERT_TRUE(Struck(behind));
  EXPECT_THAT(*behind, testing::ElementsAre(Of(MeleeDamageShare(0.8F))));
  EXPECT_THAT(*target, Each(Of(MeleeDamageShare(1))));
  EXPECT_THAT(*far, IsEmpty());
  // The sweep stands in for the weapon's own sprite, which must come back when the sweep ends.
  EXPECT_FALSE(HeroMeleeWeapon().GetSprite().IsEnabled());
  RunFor(0.15);
  EXPECT_TRUE(HeroMeleeWeapon().GetSprite().IsEnabled());
  EXPECT_THAT(Spawned("sweep"), IsEmpty());
}

TEST_F(WeaponAbilityTest, AFirePoolBurnsAtOnceAndThenEachSecondUntilItsTimeIsUp) {
  StartNightWith("flame-blade", 3);
  DrawMelee();
  Post({1, 0});
  // Watched before the pool exists, so that its first burn is on record.
  const auto bystander = Watch(Post({1.8F, 0}));
  ASSERT_TRUE(Appears("fire-pool"));
  // Takes the hero out of reach; his own blows would spoil both the count and the amounts.
  Hero().Place(kArena + Vec2(-4, 0));
  // Burns at 0, 1 and 2 seconds make three. The extra 0.2 would reveal a fourth at 3 seconds and a
  // pool that lingers.
  RunFor(3.2);
  EXPECT_THAT(*bystander, testing::AllOf(SizeIs(3), Each(Of(MeleeDamageShare(0.3F)))));
  EXPECT_THAT(Spawned("fire-pool"), IsEmpty());
}

TEST_F(WeaponAbilityTest, OnlyKillsRaiseGhostsWhichTakeAfterTheBareWeaponAndGoAtDawn) {
  StartNightWith("spirit-scythe", 5);
  DrawMelee();
  Enemy& survivor = Post({1, 0});
  // Fifteen seconds of blows without a kill must raise nothing.
  RunFor(15);
  EXPECT_THAT(Spawned("ghost"), IsEmpty());
  Kill(survivor.GetHealthSystem());

  // Taken before the multiplier changes. The ghost's damage has to be 0.35 of this value, not of
  // the tripled one.
  const float bare = MeleeDamageShare(1);
  HeroMeleeWeapon().GetDamage().SetDamageMultiplier(3);
  ASSERT_TRUE(KillUntil([] { return !Spawned("ghost").empty(); }));
  const auto& ghost = Spawned("ghost")[0]->Get<PlayerUnit>();
  EXPECT_FLOAT_EQ(ghost.GetHealthSystem().MaxHealth(), MaxHealthShare(0.35F));
  EXPECT_FLOAT_EQ(ghost.GetDamage().GetBaseDamageWithMultiplier()->amount, bare * 0.35F);
  WinNight();
  EXPECT_THAT(Spawned("ghost"), IsEmpty());
}

TEST_F(WeaponAbilityTest, LifeStealHealsOnlyAHurtHeroAndShowsTheWholeAmount) {
  StartNightWith("vampire-dagger", 3);
  DrawMelee();
  Post({0.9F, 0});
  RunFor(10);
  EXPECT_THAT(Spawned("floating-text"), IsEmpty());

  HeroMeleeWeapon().GetDamage().SetBaseDamage(28);
  // Until the heal shows, the hero is put back to exactly 10 below his maximum. The text is
  // checked first, so he isn't hurt again after the heal and can be found full. "+13" is then the
  // whole steal, although only 10 fitted.
  ASSERT_TRUE(RunUntil([] {
    if (!Spawned("floating-text").empty()) return true;
    HeroHealth().SetCurrentHealth(HeroHealth().MaxHealth() - 10);
    return false;
  }));
  EXPECT_EQ(Spawned("floating-text")[0]->FindInChildren<Text>()->GetText(), "+13");
  EXPECT_TRUE(HeroHealth().IsFull());
}

TEST_F(WeaponAbilityTest, LifeStealLeavesAHeroWhomHisOwnBlowFelledWithoutHealth) {
  StartNightWith("vampire-dagger", 6);
  DrawMelee();
  HealthSystem& target = Post({0.9F, 0}).GetHealthSystem();
  // Runs while the hero's blow is being dealt and takes all the health he has left, so the life
  // steal of that same blow meets a dead hero.
  target.OnDamageTaken.Subscribe(&target,
                                 [] { HeroHealth().TakeDamage(MakeHit(HeroHealth().CurrentHealth()), nullptr); });
  for (int fall = 0; fall < 10; ++fall) {
    ASSERT_TRUE(RunUntil([] { return Hero().IsGhost(); }));
    EXPECT_FALSE(HeroHealth().IsAlive());
    Hero().BecomeNotGhost(1);
  }
}

TEST_F(WeaponAbilityTest, GhostWispsNeedTwoEnemiesAndStopAtTheChainLimit) {
  StartNightWith("sword", 1);
  // A chance above 100 takes luck out of the test, and one wisp per kill makes the blows
  // countable.
  Content::Instance().Provide(
      "templates/wisps.yaml",
      "{base: abilities/ghost-projectile, GhostProjectileAbility: {chancePct: 101, spawnAmount: 1}}");
  Content::LoadTemplate("wisps").Spawn();
  DrawMelee();
  const auto killOne = [&] {
    Post({1, 0}, 1);
    RunFor(5);
  };
  const auto first = Watch(Post({-3.5F, 0}));
  killOne();
  // With the victim dead, one enemy is left, which isn't enough for a wisp.
  EXPECT_THAT(*first, IsEmpty());

  const auto second = Watch(Post({3.5F, 0}));
  killOne();
  // The lists are joined because only the total matters: one wisp deals three blows, however they
  // are split between the two enemies.
  first->insert(first->end(), second->begin(), second->end());
  EXPECT_THAT(*first, testing::AllOf(SizeIs(3), Each(Of(RangedDamageShare(0.6F)))));
}

TEST_F(WeaponAbilityTest, PoisonTakesAShareOfTheHitEachSecond) {
  StartNightWith("bow", 4);
  const Enemy& target = Post({3, 0});
  ASSERT_TRUE(RunUntil([&] { return target.GetHealthSystem().IsPoisoned(); }));
  Hero().Place(kArena + Vec2(-4, 0));
  // Lets shots already in flight land before the watch starts, so that the list holds poison ticks
  // alone.
  RunFor(0.5);
  const auto ticks = Watch(target);
  RunFor(6);
  EXPECT_THAT(*ticks, testing::AllOf(SizeIs(3), Each(Of(RangedDamageShare(0.45F)))));
}

TEST_F(WeaponAbilityTest, AnExplodingBoltHitsHarderAndAtTheTopTierWider) {
  // The watched enemies stand 0.6 and 1.6 from the target. Tier 5 raises the share but still
  // misses the farther one; tier 6 reaches it.
  for (const auto& [tier, share, reachesFar] : {std::tuple(2, 1.0F, false), {5, 1.5F, false}, {6, 1.5F, true}}) {
    SCOPED_TRACE(tier);
    StartNightWith("blast-crossbow", tier);
    Post({3, 0});
    const auto near = Watch(Post({3.6F, 0}));
    const auto far = Watch(Post({4.6F, 0}));
    ASSERT_TRUE(Struck(near));
    EXPECT_THAT(*near, Each(Of(RangedDamageShare(share))));
    EXPECT_EQ(!far->empty(), reachesFar);
  }
}

TEST_F(WeaponAbilityTest, EveryCriticalHitCallsThunderboltsFromTierFour) {
  StartNightWith("storm-javelin", 4);
  Damage& javelin = HeroRangedWeapon().GetDamage();
  // Makes every shot critical, and a critical damage of 100 doubles it. The bolts take 0.8 of that
  // doubled hit, so 1.6 shares each.
  javelin.SetCritChancePct(101);
  javelin.SetCritDamagePct(100);
  for (int round = 0; round < 4; ++round) {
    Enemy& target = Post({3, 0});
    const auto blows = Watch(target);
    ASSERT_TRUE(Struck(blows));
    // Long enough for both bolts, but short enough that no further shot joins the exact list of
    // three.
    RunFor(0.45);
    const float bolt = RangedDamageShare(2 * 0.8F);
    EXPECT_THAT(*blows, testing::ElementsAre(Of(RangedDamageShare(2)), Of(bolt), Of(bolt)));
    Kill(target.GetHealthSystem());
  }
}

TEST_F(WeaponAbilityTest, AHexedEnemyBecomesAChickenThatHoldsTheNightAndBurstsIntoCoins) {
  StartNightWith("hex-staff", 6);
  Post({2, 0}, kEndlessHealth, "flyer");
  RunFor(40);
  // A flyer is never hexed, even when it is the only target for 40 seconds.
  ASSERT_THAT(Spawned("chicken"), IsEmpty());

  // Posted before the flyer is killed, so that the night is at no moment without an enemy.
  const Ref<Enemy> victim = Post({3, 0});
  for (Enemy* enemy : World::FindAll<Enemy>()) {
    if (enemy != victim) Kill(enemy->GetHealthSystem());
  }
  ASSERT_TRUE(Appears("chicken"));
  auto& chicken = Spawned("chicken")[0]->Get<Enemy>();
  chicken.SetEnabled(false);
  // It must outlast 40 seconds of the hero's attacks, to show that it isn't hexed again and that
  // the wave goes on as long as it lives.
  chicken.GetHealthSystem().SetBaseHealth(kEndlessHealth);
  RunFor(40);
  EXPECT_FALSE(victim);
  ASSERT_THAT(Spawned("chicken"), testing::ElementsAre(&chicken.GetEntity())) << "a chicken is hexed no further";
  EXPECT_TRUE(Waves().WaveInProgress());

  // Positions are in the world while Post takes offsets from the arena, hence the subtraction.
  const auto bystander = Watch(Post(chicken.Position() - kArena + Vec2(0.7F, 0)));
  const int money = Level().Money();
  Kill(chicken.GetHealthSystem());
  EXPECT_THAT(*bystander, testing::ElementsAre(Of(RangedDamageShare(1.5F))));
  EXPECT_EQ(Level().Money(), money + 1);
}

}  // namespace
}  // namespace bk
