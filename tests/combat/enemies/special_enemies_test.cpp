/*
 * Covers the enemies with habits of their own: the beast's taste for the hero, the imp and the keg
 * that blow up, the healer, and the necromancer with its minions. Each is spawned with short or
 * rounded timings set in YAML, so that a check just before and one just after a deadline can pin
 * the behaviour down. References to enemies turn null when these are destroyed, which is how the
 * tests see that one has gone off.
 */
#include "combat/effects/text_move_up_canvas_ui.h"
#include "combat/enemies/enemy.h"
#include "support/skirmish_fixture.h"

namespace bk {
namespace {

using State = Enemy::State;
using SpecialEnemiesTest = SkirmishFixture;

TEST_F(SpecialEnemiesTest, ABeastPrefersTheHeroOnlyWithinItsReach) {
  // The post stays 0.75 away throughout. The hero at 2 is ignored, but at 1.3 he is taken although
  // the post is still nearer, so within reach the preference beats distance.
  const HealthSystem& post = Post({0.75F, 0});
  PutHero({-2, 0});
  const Enemy& beast = Foe("beast", {0, 0}, std::string(kRooted) + "EnemyBeast: {attackRange: 1.2}");
  RunFor(0.6);
  EXPECT_EQ(beast.CurrentTarget(), &post);

  PutHero({-1.3F, 0});
  RunFor(0.6);
  EXPECT_EQ(beast.CurrentTarget(), &HeroHealth());
}

TEST_F(SpecialEnemiesTest, AnImpWaitsForALivingHeroAndThenFindsHimAnywhere) {
  PutHero({-6, 6});
  Kill(HeroHealth());
  const Ref<Enemy> imp = Foe("fuse-imp", {6, -4});
  Frames();
  // The freeze ends long before the 1.5 s are over. Thawing must lead back to waiting, not to a
  // march without a living hero.
  imp->Freeze(0.2F);
  RunFor(1.5);
  EXPECT_EQ(imp->CurrentState(), State::Idle);
  EXPECT_EQ(imp->Position(), kField + Vec2(6, -4));

  Hero().BecomeNotGhost(HeroHealth().MaxHealth());
  // The hero is over 15 units away, so the imp has to find him without any limit of range. It
  // vanishes when it goes off.
  ASSERT_TRUE(RunUntil([&] { return !imp; }, 15));
  EXPECT_FALSE(HeroHealth().IsFull());
}

TEST_F(SpecialEnemiesTest, AnExploderThatIsKilledHitsAllInItsBlastOnce) {
  const HealthSystem& near = Post({1, 0});
  const HealthSystem& far = Post({3, 0});
  const Enemy& comrade = Foe("marcher", {0, 1});
  Enemy& imp = Foe("fuse-imp");
  Kill(imp.GetHealthSystem());
  // As a healer and a second arrow may do within the same frame.
  imp.GetHealthSystem().HealFully();
  // No frame runs between the two deaths, and the heal makes the second one possible. The near
  // post must still lose the base damage just once; the far post and the fellow enemy lose
  // nothing.
  Kill(imp.GetHealthSystem());
  EXPECT_EQ(near.MaxHealth() - near.CurrentHealth(), imp.GetDamage().BaseDamage());
  EXPECT_TRUE(far.IsFull());
  EXPECT_TRUE(comrade.GetHealthSystem().IsFull());
}

TEST_F(SpecialEnemiesTest, AKegGoesOffOnceLitThoughFrozenAndLeftWithoutATarget) {
  HealthSystem& post = Post({0.6F, 0}, "layer: Building");
  const Ref<Enemy> keg = Foe("keg-carrier", {0, 0}, kRooted);
  ASSERT_TRUE(RunUntil([&] { return keg->IsFighting(); }));
  const float fuse = keg->SwingLength();
  // Half of the fuse burns before the freeze and the rest after it. The keg must still be there at
  // 1.9 s and gone once the 2 s and the second half are over, even without its target.
  RunFor(fuse / 2);
  post.GetEntity().Destroy();
  keg->Freeze(2);
  RunFor(1.9);
  ASSERT_TRUE(keg);
  RunFor(0.1 + fuse / 2);
  EXPECT_FALSE(keg);
}

TEST_F(SpecialEnemiesTest, AHealerMendsNearAlliesToFullAndThenRests) {
  const std::string healer = std::string(kRooted) + "EnemyHealer: {timeUntilHeal: 3, radius: 2}";
  Enemy& shaman = Foe("shaman", {0, 0}, healer);
  HealthSystem& near = Foe("marcher", {1, 0}, kRooted).GetHealthSystem();
  HealthSystem& far = Foe("marcher", {4, 0}, kRooted).GetHealthSystem();
  Frames();
  // The healer itself and the marcher 4 units away are hurt, but neither counts as an ally in
  // need, so it keeps marching.
  shaman.GetHealthSystem().SetCurrentHealth(1);
  far.SetCurrentHealth(1);
  RunFor(1);
  EXPECT_EQ(shaman.CurrentState(), State::MoveToTownHall);

  near.SetCurrentHealth(1);
  ASSERT_TRUE(RunUntil([&] { return near.IsFull(); }, 2));
  EXPECT_TRUE(near.FindInChildren<TextMoveUpCanvasUI>());
  EXPECT_EQ(far.CurrentHealth(), 1);
  EXPECT_EQ(shaman.GetHealthSystem().CurrentHealth(), 1);

  near.SetCurrentHealth(1);
  // The next heal comes one Heal clip and 3 s after the last: not yet at 2.9 s past the clip, but
  // done at 3.1 s.
  RunFor(*shaman.GetAnimator().ClipLength("Heal") + 2.9);
  EXPECT_FALSE(near.IsFull());
  RunFor(0.2);
  EXPECT_TRUE(near.IsFull());
}

TEST_F(SpecialEnemiesTest, ANecromancerKeepsItsMinionsAtTheCap) {
  std::vector<Ref<Enemy>> minions;
  const Enemy& necromancer =
      Foe("necromancer", {0, 0}, "EnemyNecromancer: {timeUntilSummon: 0.5, amountPerSummon: 3, maxMinions: 4}");
  // Subscribing after the necromancer has spawned keeps it out of the list. Minions are added but
  // not taken out when they die, so the size counts summons, not survivors.
  WaveManager::Instance().OnEnemySpawned.Subscribe(&necromancer, [&](const auto& spawned) {
    spawned.enemy.GetMoveable().ChangeMoveSpeed(0);
    minions.emplace_back(spawned.enemy);
  });

  ASSERT_TRUE(RunUntil([&] { return !minions.empty(); }, 2));
  EXPECT_EQ(minions.size(), 3);
  RunFor(5);
  // The second summon would bring 3 more, but the cap of 4 leaves room for one.
  EXPECT_EQ(minions.size(), 4);

  Kill(minions.front()->GetHealthSystem());
  RunFor(2);
  // One death opens one place, so the total rises from 4 to 5 while 4 are alive.
  EXPECT_EQ(minions.size(), 5);
}

}  // namespace
}  // namespace bk
