/*
 * Tests how enemies choose targets, walk, strike, freeze and chase, using the fixture's helpers to
 * place them, their targets and barricades around a common field. Enemies march towards negative
 * x, so a negative offset lies ahead of them. Most tests wait for a state with RunUntil first and
 * measure exact times from there, so that the walk or search before it doesn't blur the result.
 * Overrides passed as YAML set the one behaviour under test.
 */
#include "combat/enemies/enemy.h"

#include "support/skirmish_fixture.h"

namespace bk {
namespace {

using State = Enemy::State;
using EnemyTest = SkirmishFixture;

/// What a raider would rather break than anything else.
constexpr const char* kShop = "layer: Building\nTargetType: {types: [Building, EconomicBuilding]}";

// The parameter is the name of the enemy kind to spawn, so each kind is reported as a test of its
// own.
class EveryMarchingKind : public SkirmishFixture, public testing::WithParamInterface<const char*> {};

// Whatever its class and its clips, a kind whose hit frame, reach or finder is wrong never gets this far.
TEST_P(EveryMarchingKind, ReachesTheTownHallAndHurtsIt) {
  Enemy& enemy = SpawnEnemy(GetParam(), {9, 3});
  // The huge health keeps the enemy alive on its way, so that a failure points to its marching or
  // striking and not to its death.
  enemy.GetHealthSystem().SetBaseHealth(1e6);
  EXPECT_TRUE(RunUntil([] { return !HallHealth().IsFull(); }, 25));
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryMarchingKind,
                         testing::Values("marcher", "runner", "spearling", "shieldbearer", "brute", "slinger",
                                         "catapult", "flyer", "wyvern", "beast", "raider", "keg-carrier", "shaman",
                                         "necromancer", "skeleton", "warlord"));

// Counting starts just after a first hit. In 10.3 swings exactly ten more must land, and the spare
// 0.3 absorbs the part of a frame that the cast to int cuts off. The frame of 0.175 s shows that
// long frames neither lose hits nor double them.
TEST_F(EnemyTest, HitsOnceASwingAtAnyFrameRate) {
  for (const char* kind : {"marcher", "runner"}) {
    for (const double frame : {HeadlessGame::kFrame, 0.175}) {
      HealthSystem& post = Post({0.6F, 0});
      Enemy& enemy = Foe(kind, {0, 0}, kRooted);
      ASSERT_TRUE(RunUntil([&] { return !post.IsFull(); }));
      const float before = post.CurrentHealth();
      Frames(static_cast<int>(10.3 * enemy.SwingLength() / frame), frame);
      const float hit = enemy.GetDamage().BaseDamage() * Level().EnemyDifficultyMultiplier();
      EXPECT_NEAR(before - post.CurrentHealth(), 10 * hit, 0.1F) << kind << " at " << frame;
      // Both are removed, so that the next kind and frame length start without an old target or
      // attacker in the field.
      post.GetEntity().Destroy();
      Kill(enemy.GetHealthSystem());
    }
  }
}

TEST_F(EnemyTest, MissesATargetThatHasSteppedOutOfRange) {
  HealthSystem& post = Post({0.6F, 0});
  Enemy& enemy = Foe("marcher", {0, 0}, kRooted);
  ASSERT_TRUE(RunUntil([&] { return enemy.IsFighting(); }));
  Frames();
  EXPECT_FALSE(enemy.GetEntity().GetRotation().IsMirrored());

  // The post jumps from 0.6 in front to 2 on the other side. The blow is called directly, before
  // the enemy has had a frame to notice, so OnAttack itself has to check the range.
  post.GetEntity().SetPosition(kField + Vec2(-2, 0));
  enemy.OnAttack();
  EXPECT_TRUE(post.IsFull());
  Frames(5);
  EXPECT_EQ(enemy.CurrentState(), State::MoveToTarget);
  EXPECT_TRUE(enemy.GetEntity().GetRotation().IsMirrored());
}

TEST_F(EnemyTest, SearchesTwiceASecondAndAtOnceWhenItsTargetFalls) {
  HealthSystem& first = Post({2, 0});
  Enemy& enemy = Foe("marcher", {0, 0}, kRooted);
  // Waiting for the first target lines the clock up with a search. The next one is due 0.5 s
  // later: at 0.4 s the enemy still holds the old target, and at 0.55 s it has the nearer one.
  ASSERT_TRUE(RunUntil([&] { return enemy.CurrentTarget() == &first; }));

  HealthSystem& nearer = Post({0, 1});
  RunFor(0.4);
  EXPECT_EQ(enemy.CurrentTarget(), &first);
  RunFor(0.15);
  EXPECT_EQ(enemy.CurrentTarget(), &nearer);

  // The death of the target must not wait for the next half second; one call of Frames is enough
  // to fall back to the first post.
  Kill(nearer);
  nearer.GetEntity().Hide();
  Frames();
  EXPECT_EQ(enemy.CurrentTarget(), &first);
}

TEST_F(EnemyTest, FreezesAddUpAndHoldItsWeaponToo) {
  HealthSystem& post = Post({0.6F, 0});
  Enemy& enemy = Foe("marcher", {0, 0}, kRooted);
  ASSERT_TRUE(RunUntil([&] { return enemy.IsFighting(); }));
  // The two freezes make 3 s together, so the enemy is still frozen at 2.9 s and attacks again at
  // 3.1 s.
  enemy.Freeze(1);
  enemy.Freeze(2);
  RunFor(2.9);
  EXPECT_EQ(enemy.CurrentState(), State::Frozen);
  EXPECT_TRUE(post.IsFull());

  RunFor(0.2);
  EXPECT_EQ(enemy.CurrentState(), State::AttackTarget);
  EXPECT_TRUE(RunUntil([&] { return !post.IsFull(); }, 1));
  // Once thawed, a new freeze starts from nothing: exactly 2 s remain, with no rest of the earlier
  // 3 s.
  enemy.Freeze(2);
  EXPECT_EQ(enemy.FrozenTimeRemaining(), 2);
}

TEST_F(EnemyTest, ThawsFromAFreezeThatCameBeforeItsFirstFrame) {
  Enemy& enemy = Foe("marcher");
  // No frame has run since the spawn, so the freeze arrives before the enemy has entered its usual
  // state. It must stand still for the second and then set off all the same.
  enemy.Freeze(1);
  RunFor(0.9);
  EXPECT_EQ(enemy.Position(), kField);
  RunFor(1);
  EXPECT_FALSE(enemy.IsFrozen());
  EXPECT_LT(enemy.Position().x, kField.x - 0.5F);
}

TEST_F(EnemyTest, ChasesTheHeroForAWhileButNotThroughAWall) {
  PutHero({5, 0});
  // The hero stands to the right, against the direction of march, so moving right proves the
  // chase. It lasts 1 s: still on at 0.9 s, over at 1.2 s. The second marcher has chasing turned
  // off and marches on through the same hit.
  Enemy& enemy = Foe("marcher", {0, 0}, "EnemyStandard: {chaseHeroDuration: 1}");
  Enemy& stoic = Foe("marcher", {0, 2}, "EnemyStandard: {chaseWhenDamagedByHero: false}");
  Frames();
  HitByHero(enemy);
  HitByHero(stoic);
  RunFor(0.9);
  EXPECT_EQ(enemy.CurrentState(), State::ChaseHero);
  EXPECT_GT(enemy.Position().x, kField.x + 0.5F);
  EXPECT_EQ(stoic.CurrentState(), State::MoveToTownHall);
  RunFor(0.3);
  EXPECT_EQ(enemy.CurrentState(), State::MoveToTownHall);

  HitByHero(enemy);
  Kill(HeroHealth());
  Frames();
  EXPECT_NE(enemy.CurrentState(), State::ChaseHero);

  Barricade(3);
  HitByHero(enemy);
  EXPECT_NE(enemy.CurrentState(), State::ChaseHero);
}

TEST_F(EnemyTest, AnArcherPassesALoneHeroButNotOneInCompany) {
  PutHero({0, 2});
  Enemy& archer = Foe("slinger", {0, 0}, kRooted);
  RunFor(3);
  // The lone hero is the target, yet the archer keeps marching and doesn't shoot.
  EXPECT_EQ(archer.CurrentTarget(), &HeroHealth());
  EXPECT_EQ(archer.CurrentState(), State::MoveToTownHall);
  EXPECT_TRUE(HeroHealth().IsFull());

  // The post is farther away than the hero, 3.5 against 2, but a second target is enough to make
  // the archer open fire on him.
  Post({0, -3.5F});
  EXPECT_TRUE(RunUntil([] { return !HeroHealth().IsFull(); }, 3));
}

TEST_F(EnemyTest, BreaksAWallThatKeepsItFromItsFavourite) {
  // The wall stands between the raider and the shop, so it has to lose health before the shop can.
  HealthSystem& wall = Barricade(-2);
  HealthSystem& house = Post({-5, 0}, kShop);
  Foe("raider");
  ASSERT_TRUE(RunUntil([&] { return !wall.IsFull(); }));
  Kill(wall);
  wall.GetEntity().Hide();
  EXPECT_TRUE(RunUntil([&] { return !house.IsFull(); }));
}

TEST_F(EnemyTest, BreaksTheWallAheadButNeverTurnsBackOnOneItHasPassed) {
  const HealthSystem& behind = Barricade(0);
  HealthSystem& ahead = Barricade(-2);
  const HealthSystem& shop = Post({-5, 0}, kShop);
  // Both walls are within its reach, and the one behind it is the nearer.
  const Enemy& raider = Foe("raider", {-0.9F, 0}, kRooted);
  // The raider is 0.9 from the wall behind and 1.1 from the one ahead. Choosing by distance alone
  // would turn it round; the way to the shop at -5 has to decide.
  ASSERT_TRUE(RunUntil([&] { return !ahead.IsFull(); }, 3));
  Kill(ahead);
  ahead.GetEntity().Hide();
  RunFor(1);
  EXPECT_EQ(raider.CurrentTarget(), &shop);
  EXPECT_TRUE(behind.IsFull());
}

TEST_F(EnemyTest, AFlyerCrossesWalls) {
  const HealthSystem& wall = Barricade(-2);
  const Enemy& flyer = Foe("flyer");
  // Reaching -4 means it is well past the wall at -2, and the full wall shows that it didn't stop
  // to attack.
  EXPECT_TRUE(RunUntil([&] { return flyer.Position().x < kField.x - 4; }));
  EXPECT_TRUE(wall.IsFull());
}

}  // namespace
}  // namespace bk
