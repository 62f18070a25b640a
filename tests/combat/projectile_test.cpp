/*
 * Fires arrows and ballista bolts along a range far from the town and checks whom they hurt, where
 * they end and what they report. Fire sets up a single arrow and records the size of each damage
 * report, Shooter builds a tower-like entity that fires by itself, and FireBolt shoots at moving
 * beasts. Targets start with 100 health, so the health left shows the number and strength of hits
 * directly. The level is at night because dawn clears projectiles away.
 */
#include "combat/effects/fade_sprite_renderer.h"
#include "combat/health/target_type.h"
#include "combat/projectiles/projectile_shooter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "support/dummy.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using testing::ElementsAre;

/// A shooting range at night, well out of the town's reach.
class ProjectileTest : public LevelFixture, public Object {
 protected:
  static constexpr Vec2 kRange{0, 40};

  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel();
    StartNight();
  }

  static HealthSystem& Target(float x, float y = 0) { return SpawnDummy({.at = kRange + Vec2(x, y)}); }

  /// A shot of 10 that doesn't follow its target.
  Projectile& Fire(HealthSystem& target, const std::string& fields = "") {
    // The doubled braces are how fmt writes single ones. The extra fields land inside the
    // Projectile map, so a test can change one setting of the arrow.
    auto& shot = SpawnYaml(fmt::format("{{base: projectiles/arrow, position: [{}, {}], Projectile: {{{}}}}}", kRange.x,
                                       kRange.y, fields))
                     .Get<Projectile>();
    shot.SetFollowTarget(false);
    shot.Setup(target, LayerMask::Named("Enemy"), 10, nullptr);
    shot.OnTargetsDamaged.Subscribe(this, [this](const auto& args) { reports.push_back(args.damagedTargets.size()); });
    return shot;
  }

  /// Fires a shot of 1 every 1.5 s, at the nearest within 6.
  static ProjectileShooter& Shooter(const std::string& projectile = "projectiles/arrow") {
    Entity& shooter = SpawnYaml(fmt::format(R"(
      TargetFinder: {{targetLayerMask: Enemy, baseSearchRadius: 6}}
      Damage: {{baseDamage: 1}}
      ProjectileShooter: {{baseAttackInterval: 1.5, projectilePrefab: {}, projectileSpawnPoint: .}})",
                                            projectile));
    shooter.SetPosition(kRange);
    return shooter.Get<ProjectileShooter>();
  }

  static std::vector<float> Healths(const std::vector<HealthSystem*>& row) {
    std::vector<float> healths;
    for (const HealthSystem* health : row) healths.push_back(health->CurrentHealth());
    return healths;
  }

  /// A beast out on the range, moving. Out here only a flyer can move freely.
  HealthSystem& Beast(float distance, Vec2 velocity) {
    HealthSystem& beast =
        SpawnDummy({.at = kRange + Vec2(distance, 0), .types = "Large", .radius = 0.42F, .layer = "FlyingEnemy"});
    // The dummy gets a body so that it can have a velocity. One frame then passes, so the beast is
    // already moving when the bolt is aimed.
    beast.GetEntity().Add<Body>().SetVelocity(velocity);
    Frames(1);
    return beast;
  }

  static Projectile& FireBolt(HealthSystem& target) {
    auto& bolt = SpawnYaml(fmt::format("{{base: projectiles/ballista-bolt, position: [{}, {}]}}", kRange.x, kRange.y))
                     .Get<Projectile>();
    // The mask has to match the layer that Beast uses, or the bolt would pass through it.
    bolt.Setup(target, LayerMask::Named("FlyingEnemy"), 10, nullptr);
    return bolt;
  }

  /// How many were hurt, for each `OnTargetsDamaged`.
  std::vector<std::size_t> reports;
};

TEST_F(ProjectileTest, PassesThroughOthersAndReportsOnlyAHitThatHurts) {
  HealthSystem& bystander = Target(2);
  HealthSystem& target = Target(4);
  const Ref<Projectile> shot = Fire(target);
  RunFor(1);
  // The second shot reaches its target but is dodged. Only the first may report, and the bystander
  // at 2 is in the line of both without being hurt.
  target.SetDodgeChancePct(101);
  Fire(target);
  RunFor(1);

  EXPECT_FALSE(shot);
  EXPECT_EQ(bystander.CurrentHealth(), 100);
  EXPECT_EQ(target.CurrentHealth(), 90);
  EXPECT_THAT(reports, ElementsAre(1));
}

TEST_F(ProjectileTest, OnlyAFollowingOneCatchesATargetThatMovedAndAMissSticksInTheGround) {
  HealthSystem& target = Target(4);
  Fire(target);
  Fire(target).SetFollowTarget(true);
  // Both arrows are in the air when the target moves up by 3. Only the following one hits, for 10;
  // the other flies to the old place and leaves its tail there.
  target.GetEntity().SetPosition(kRange + Vec2(4, 3));
  RunFor(1);

  EXPECT_EQ(target.CurrentHealth(), 90);
  const auto tails = World::FindAll<FadeSpriteRenderer>();
  ASSERT_EQ(tails.size(), 1);
  EXPECT_LT(Distance(tails[0]->Position(), kRange + Vec2(4, 0)), 0.5);
}

TEST_F(ProjectileTest, AnExplosionReportsAllThatItHurtAtOnceOrThatItHurtNobody) {
  HealthSystem& beside = Target(4, 0.6F);
  // The target and its neighbour are both in the blast, which gives one report of 2 and not two of
  // 1.
  Fire(Target(4), "dealsAreaDamage: true");
  RunFor(1);
  HealthSystem& fallen = Target(-4);
  Fire(fallen, "dealsAreaDamage: true");
  // The target is gone before the arrow arrives, but the arrow still explodes and reports 0, so a
  // listener hears of every explosion.
  fallen.GetEntity().Destroy();
  RunFor(1.5);

  EXPECT_EQ(beside.CurrentHealth(), 90);
  EXPECT_THAT(reports, ElementsAre(2, 0));
  EXPECT_THAT(World::FindAll<AreaDamage>(), testing::IsEmpty());
}

TEST_F(ProjectileTest, APiercingOneHurtsEachOnceAndFliesTenUnitsOn) {
  const std::vector row{&Target(1), &Target(3), &Target(12.5F), &Target(14)};
  // It is aimed at the one at 3 and flies 10 further, to 13. So 12.5 is hit and 14 is not, and
  // those it passes lose 10 once, not once a frame.
  Fire(*row[1], "dontDestroyWhenHitEnemy: true");
  RunFor(2);
  EXPECT_THAT(Healths(row), ElementsAre(90, 90, 90, 100));
}

TEST_F(ProjectileTest, ABallistaBoltSkewersAllInItsLineAndSticksInTheGroundTenUnitsBeyondItsTarget) {
  HealthSystem& large = SpawnDummy({.at = kRange + Vec2(3, 0), .types = "Large"});
  const std::vector row{&Target(1.5F), &large, &Target(12.5F), &Target(14)};
  // The dummy at 1.5 is nearer, but the priority makes the shooter aim at the large one at 3,
  // which sets the end of the flight at 13.
  Shooter("projectiles/ballista-bolt").GetTargetFinder().SetPriorityTargetTypes({TargetType::Type::Large});
  // This is shorter than the interval of 1.5 s, so only one bolt flies and each target on its way
  // loses 1.
  RunFor(1.2);

  EXPECT_THAT(Healths(row), ElementsAre(99, 99, 99, 100));
  const auto tails = World::FindAll<FadeSpriteRenderer>();
  ASSERT_EQ(tails.size(), 1);
  // Where its head went in, half a unit ahead of its middle.
  EXPECT_LT(Distance(tails[0]->Position(), large.AimPoint() + Vec2(10.5F, 0)), 0.01);
}

TEST_F(ProjectileTest, ABallistaBoltCatchesABeastThatCrossesItsLineOfFire) {
  // Beasts and walkers, near and far, going up the screen and down it.
  int shots = 0;
  int hits = 0;
  for (const float speed : {2.1F, 1.3F}) {
    for (const float distance : {3.0F, 4.5F, 6.0F, 7.5F, 9.0F}) {
      for (const float heading : {1.0F, -1.0F}) {
        HealthSystem& beast = Beast(distance, {0, heading * speed});
        FireBolt(beast);
        RunFor(1.5);
        ++shots;
        hits += beast.CurrentHealth() < 100;
        // Each beast is removed, so that the next bolt can't meet an old one. Two speeds, five
        // distances and two headings make 20 shots.
        beast.GetEntity().Destroy();
      }
    }
  }
  EXPECT_EQ(hits, shots);
}

TEST_F(ProjectileTest, ABallistaBoltFliesOnPastWhatItCannotMeet) {
  // Faster than the bolt, away from it or across its line; and one that it can't touch.
  const std::pair<Vec2, bool> targets[] = {{{20, 0}, true}, {{0, 20}, true}, {{0, 2.1F}, false}};
  for (const auto& [velocity, touchable] : targets) {
    SCOPED_TRACE(fmt::format("at {}, {}", velocity.x, velocity.y));
    HealthSystem& target = Beast(6, velocity);
    target.HitCollider().SetEnabled(touchable);
    // The reference turns null when the bolt is destroyed, and this has to happen within 2 s even
    // if it never meets its target.
    const Ref<Projectile> bolt = FireBolt(target);
    RunFor(2);
    // The message is only built when the check fails, and then the bolt still exists, so reading
    // its position is valid.
    EXPECT_FALSE(bolt) << "still flying, " << Distance(bolt->Position(), kRange) << " units out";
    target.GetEntity().Destroy();
  }
}

TEST_F(ProjectileTest, KeepsTheNumbersThatItWasFiredWith) {
  HealthSystem& target = Target(5);
  ProjectileShooter& shooter = Shooter();
  shooter.GetDamage().SetDamageMultiplier(3);
  // The arrow leaves within these two frames with a damage of 1 * 3. The multiplier of 50 comes
  // while it is in flight and must not change it, so the target ends at 97; the next shot would
  // come only after 1.5 s.
  Frames(2);
  shooter.GetDamage().SetDamageMultiplier(50);
  RunFor(1);
  EXPECT_EQ(target.CurrentHealth(), 97);
}

TEST_F(ProjectileTest, AShooterKeepsItsRateInSlowFramesAndTheDayClearsTheAir) {
  HealthSystem& target = Target(5);
  ProjectileShooter& shooter = Shooter();
  shooter.SetAttackSpeedMultiplier(2);
  // At double speed the interval is 0.75 s, so 15 s give 20 shots of 1. The frames of 0.1 s don't
  // divide it evenly; without carrying the remainder over, the shooter would fall behind.
  Frames(150, 0.1);
  EXPECT_EQ(target.CurrentHealth(), 80);

  // This arrow hardly moves and would hang in the air for long, so only the dawn can have removed
  // it.
  Fire(target, "moveSpeed: 0.001");
  WinNight();
  RunFor(2);
  EXPECT_THAT(World::FindAll<Projectile>(), testing::IsEmpty());
  const float atDawn = target.CurrentHealth();
  RunFor(2);
  // Unchanged health after 2 more seconds, longer than several intervals, shows that the shooter
  // rests by day as well.
  EXPECT_EQ(target.CurrentHealth(), atDawn);
}

}  // namespace
}  // namespace bk
