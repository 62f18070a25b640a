/*
 * Tests the rules of health and damage on dummies, without a level. Strike lands one hit and
 * returns the damage dealt along with the events in the order they were raised, so one comparison
 * covers both. The other tests set multipliers, modifiers or layers and compare the resulting
 * numbers. Dummies start with 100 health unless a test says otherwise.
 */
#include "combat/health/area_damage.h"
#include "support/dummy.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

using testing::ElementsAre;

class HealthTest : public EngineFixture {
 protected:
  /// What one hit gives back, and the events that it raises.
  static std::pair<float, std::string> Strike(HealthSystem& health, float amount) {
    // Tests call this several times on the same health, so the subscriptions have to end with this
    // local listener. Otherwise a later hit would write into a string that no longer exists.
    const Object listener;
    std::string heard;
    health.OnHitAttempted.Subscribe(&listener, [&] { heard += "attempted"; });
    health.OnDodged.Subscribe(&listener, [&] { heard += " dodged"; });
    health.OnHealthChanged.Subscribe(&listener, [&] { heard += " changed"; });
    health.OnHealthDepleted.Subscribe(&listener, [&] { heard += " depleted"; });
    health.OnDamageTaken.Subscribe(&listener, [&] { heard += " taken"; });
    const float dealt = health.TakeDamage(MakeHit(amount), nullptr);
    return {dealt, heard};
  }
};

TEST_F(HealthTest, DiesOncePerLifeAndReportsTheWholeKillingHit) {
  HealthSystem& health = SpawnDummy({.health = 15});
  EXPECT_THAT(Strike(health, 5), testing::Pair(5, "attempted changed taken"));
  // From 10 health, a hit of 30 reports all 30 and leaves -20; neither number is cut off at zero.
  // A dead target still raises the attempt but takes nothing.
  EXPECT_THAT(Strike(health, 30), testing::Pair(30, "attempted changed depleted taken"));
  EXPECT_EQ(health.CurrentHealth(), -20);
  EXPECT_THAT(Strike(health, 5), testing::Pair(0, "attempted"));

  // Setting health starts a new life, held to the maximum of 15. That is why a hit of 15 is deadly
  // again and can raise the depleted event a second time.
  health.SetCurrentHealth(99);
  EXPECT_THAT(Strike(health, 15), testing::Pair(15, "attempted changed depleted taken"));
}

TEST_F(HealthTest, InvulnerabilityIsCountedAndComesBeforeDodging) {
  HealthSystem& health = SpawnDummy({});
  health.SetDodgeChancePct(101);
  // Removing a source when there is none must not count below zero. If it did, the two additions
  // and one removal that follow would end at 0 instead of 1, and the target would be open to hits.
  health.RemoveInvulnerabilitySource();
  health.AddInvulnerabilitySource();
  health.AddInvulnerabilitySource();
  health.RemoveInvulnerabilitySource();
  EXPECT_THAT(Strike(health, 5), testing::Pair(0, "attempted"));
  // With the last source gone, the certain dodge takes over. Before that no dodge was raised, so
  // invulnerability is checked first.
  health.RemoveInvulnerabilitySource();
  EXPECT_THAT(Strike(health, 5), testing::Pair(0, "attempted dodged"));
}

TEST_F(HealthTest, AMultiplierKeepsTheShareOfHealth) {
  HealthSystem& health = SpawnDummy({});
  health.SetCurrentHealth(50);
  // Half of 100 becomes half of 200. The multiplier of 0 is ignored, so both values stay as they
  // were.
  health.SetHealthMultiplier(2);
  health.SetHealthMultiplier(0);
  EXPECT_EQ(health.CurrentHealth(), 100);
  EXPECT_EQ(health.MaxHealth(), 200);
}

TEST_F(HealthTest, AMultiplierSetBeforeThereIsAnyHealthGivesNoNaN) {
  HealthSystem& health = SpawnDummy({.health = 0});
  // The share of health here would be 0 / 0. It must come out as 0, and the multiplier must be
  // kept, so that a base of 40 later gives 80.
  health.SetHealthMultiplier(2);
  EXPECT_EQ(health.CurrentHealth(), 0);
  health.SetBaseHealth(40);
  EXPECT_EQ(health.CurrentHealth(), 80);
}

TEST_F(HealthTest, ModifiersStackAndACriticalHitAddsItsShare) {
  auto& damage = SpawnYaml(R"(
    Damage:
      baseDamage: 10
      damageMultiplier: 1.5
      critDamagePct: 50
      targetTypeDamageModifiers: [{targetType: Large, modifier: 4}, {targetType: Flying, modifier: 0.5}])")
                     .Get<Damage>();
  const auto amountFor = [&](const char* types) {
    return damage.GetDamage(SpawnDummy({.types = types}).GetTargetType())->amount;
  };
  // The base is 10 * 1.5 = 15. A target with both types multiplies both modifiers, 15 * 4 * 0.5 =
  // 30. A critical hit on a large one gives 15 * 4 * 1.5 = 90, while the plain base damage stays
  // 15 even with a certain critical.
  EXPECT_EQ(amountFor("Basic"), 15);
  EXPECT_EQ(amountFor("Large, Flying"), 30);
  damage.SetCritChancePct(101);
  EXPECT_EQ(amountFor("Large"), 90);
  EXPECT_EQ(damage.GetBaseDamageWithMultiplier()->amount, 15);
}

TEST_F(HealthTest, AnAreaHitsWhatOverlapsItOnItsLayers) {
  // The blast has a radius of 1, so a body at 1.2 is hit only because its edge reaches in, and one
  // at 1.3 is just out.
  HealthSystem& inside = SpawnDummy({.at = {1.2F, 0}});
  HealthSystem& shielded = SpawnDummy({.at = {0, 0.5F}});
  HealthSystem& outside = SpawnDummy({.at = {-1.3F, 0}});
  HealthSystem& ally = SpawnDummy({.layer = "PlayerUnit"});
  Entity& blast = SpawnYaml("{CircleCollider: {radius: 1, trigger: true}, AreaDamage: {}, Damage: {baseDamage: 7}}");
  const LayerMask enemies = LayerMask::Named("Enemy");

  // The first blast leaves out the shielded dummy by argument, the second fails on its
  // invulnerability. The inside one takes both, 100 - 10 - 7 = 83, and is alone in the returned
  // list.
  blast.Get<AreaDamage>().DealDamage(enemies, 10, &shielded);
  shielded.AddInvulnerabilitySource();
  const auto damaged = blast.Get<AreaDamage>().DealDamageAndGetDamagedTargets(enemies, blast.Get<Damage>(), nullptr);

  ASSERT_EQ(damaged.size(), 1);
  EXPECT_EQ(damaged[0].healthSystem, &inside);
  EXPECT_THAT(
      (std::vector{inside.CurrentHealth(), shielded.CurrentHealth(), outside.CurrentHealth(), ally.CurrentHealth()}),
      ElementsAre(83, 100, 100, 100));
}

}  // namespace
}  // namespace bk
