/*
 * Sets single troops against enemy posts on an open field and checks whom they target, when their
 * hits land and when they follow the hero. Most tests run until a state or a first hit is reached
 * and measure from there, which keeps them independent of walking times. Offsets are relative to
 * kField. The last test uses a real level instead, because town upgrades and the spawn event are
 * needed there.
 */
#include "combat/troops/player_unit.h"

#include "combat/troops/player_rally.h"
#include "core/state/town_upgrade_data.h"
#include "engine/navigation/nav_agent.h"
#include "support/skirmish_fixture.h"

namespace bk {
namespace {

using State = PlayerUnit::State;

class PlayerUnitTest : public SkirmishFixture {
 protected:
  HealthSystem& EnemyPost(Vec2 offset) { return Post(offset, "layer: Enemy\nTargetType: {types: [Basic]}"); }
  PlayerRally& Rally() { return Hero().Get<PlayerRally>(); }
};

TEST_F(PlayerUnitTest, EveryKindClosesInAndHitsOnceASwingAtAnyFrameRate) {
  for (const char* kind : {"soldier", "spearman", "knight", "archer", "crossbowman", "fire-mage"}) {
    HealthSystem& post = EnemyPost({0, -3});
    PlayerUnit& unit = Troop(kind);
    ASSERT_TRUE(RunUntil([&] { return !post.IsFull(); })) << kind;
    const float before = post.CurrentHealth();
    // Starting at the first hit, 6.5 swings hold exactly six more, with half a swing to spare for
    // coarse frames. For a swing of 1 second, 6.5 / 0.175 is cut to 37 frames, or 6.475 seconds.
    Frames(static_cast<int>(6.5 * unit.SwingLength() / 0.175), 0.175);
    EXPECT_EQ(before - post.CurrentHealth(), 6 * unit.GetDamage().BaseDamage()) << kind;
    post.GetEntity().Destroy();
    // Post and unit are both removed, so that the next kind meets only its own enemy.
    Kill(unit.GetHealthSystem());
  }
}

TEST_F(PlayerUnitTest, ASwingFollowsItsOwnTargetButReachesNoOtherOutOfRange) {
  HealthSystem& first = EnemyPost({0.6F, 0});
  const HealthSystem& second = EnemyPost({-3, 0});
  PlayerUnit& soldier = Troop("soldier");
  ASSERT_TRUE(RunUntil([&] { return soldier.CurrentState() == State::AttackTarget; }));
  // The target is moved away in mid-swing and Attack is called directly: the blow has to land on
  // the target it was meant for, wherever that now stands.
  first.GetEntity().SetPosition(kField + Vec2(2, 0));
  soldier.Attack();
  EXPECT_FALSE(first.IsFull());

  Kill(first);
  first.GetEntity().Destroy();
  Frames();
  ASSERT_EQ(soldier.CurrentTarget(), &second);
  // Less than one swing passes, so the soldier is still in its attack although its new target is 3
  // away, and that target must not be hurt from there.
  RunFor(soldier.SwingLength() * 0.9);
  EXPECT_TRUE(second.IsFull());
  EXPECT_EQ(soldier.CurrentState(), State::AttackTarget);
}

TEST_F(PlayerUnitTest, ChopsFromOverheadAtWhatIsBelowIt) {
  EnemyPost({0.2F, -0.7F});
  const PlayerUnit& soldier = Troop("soldier");
  ASSERT_TRUE(RunUntil([&] { return soldier.CurrentState() == State::AttackTarget; }));
  EXPECT_EQ(soldier.GetEntity().FindChild("Hand/Weapon")->Get<Animator>().CurrentState(), "Attack2");
}

TEST_F(PlayerUnitTest, HuntsFarOnlyOnceTheLastEnemyHasAppeared) {
  const HealthSystem& far = EnemyPost({0, 9});
  const PlayerUnit& soldier = Troop("soldier");
  RunFor(1);
  EXPECT_EQ(soldier.CurrentState(), State::Idle);

  // Raised by hand, since no wave runs here. Until then the post 9 away is too far to be noticed,
  // as the idle second before shows.
  WaveManager::Instance().OnAllEnemiesSpawned.Raise();
  RunFor(0.6);
  EXPECT_EQ(soldier.CurrentTarget(), &far);
}

TEST_F(PlayerUnitTest, TheRallyDrawsNearTroopsOutOfTheFightUntilItIsCalledOff) {
  const HealthSystem& post = EnemyPost({-3, 0});
  PlayerUnit& archer = Troop("archer");
  const PlayerUnit& distant = Troop("soldier", {0, -7});
  PlayerUnit& doomed = Troop("soldier", {1, 1});
  const float ownSpeed = archer.Get<NavAgent>().MaxSpeed();
  PutHero({1, 0});
  Frames();
  Rally().OnClickRally();
  Frames(3);
  // A follower dies during the rally, so the rally has to go on with a dead unit among those it
  // gathered.
  Kill(doomed.GetHealthSystem());
  PutHero({6, 0});
  RunFor(1.2);
  // Followers move at 0.8 times the hero's speed, whatever their own. The archer must leave the
  // post at -3 unhurt to get past +2.
  EXPECT_FLOAT_EQ(archer.Get<NavAgent>().MaxSpeed(), 0.8F * Hero().MoveSpeed());
  EXPECT_GT(archer.Position().x, kField.x + 2);
  EXPECT_EQ(distant.CurrentState(), State::Idle);
  EXPECT_TRUE(post.IsFull());

  const HealthSystem& next = EnemyPost({4, 2});
  // The same click that started the rally ends it, and the archer must get back exactly the speed
  // it had before.
  Rally().OnClickRally();
  Frames();
  EXPECT_EQ(archer.CurrentTarget(), &next);
  EXPECT_EQ(archer.Get<NavAgent>().MaxSpeed(), ownSpeed);
}

TEST_F(PlayerUnitTest, TheRallyEndsWhenTheHeroFalls) {
  const PlayerUnit& soldier = Troop("soldier");
  PutHero({1, 0});
  Rally().StartRallying();
  Frames(3);
  ASSERT_EQ(soldier.CurrentState(), State::FollowPlayer);
  Kill(HeroHealth());
  EXPECT_FALSE(Rally().IsRallying());
  EXPECT_EQ(soldier.CurrentState(), State::Idle);
}

using TroopUpgradeTest = LevelFixture;

TEST_F(TroopUpgradeTest, EachKindTakesItsOwnTownUpgradeAndASummonedOneOnlyThePerks) {
  // Different levels for melee and ranged let a mix-up of the two show in the multipliers.
  Game().MeleeTroopsUpgradeData().SetCurrentLevel(3);
  Game().RangedTroopsUpgradeData().SetCurrentLevel(5);
  StartLevel();
  // Plays the part of a perk: each unit is doubled as it spawns, so the expected total is 2 times
  // the town upgrade, and just 2 for the summoned soldier.
  Level().OnPlayerUnitSpawned.Subscribe(&Level(), [](PlayerUnit& unit) { unit.Strengthen(2, 2); });
  const auto spawn = [](const char* kind) { return &Content::LoadTemplate<PlayerUnit>(kind).SpawnAt({0, -4}); };
  PlayerUnit* summoned = spawn("troops/soldier");
  // Set after the spawn but before the first frame, which must be early enough to keep the town
  // upgrade off.
  summoned->SetOverwriteTownUpgrades(true);
  const std::pair<PlayerUnit*, float> cases[] = {
      {summoned, 1},
      {spawn("troops/soldier"), Game().MeleeTroopsUpgradeData().GetTotalPctToMultiplier()},
      {spawn("troops/archer"), Game().RangedTroopsUpgradeData().GetTotalPctToMultiplier()},
  };
  Frames();
  for (const auto& [unit, upgrade] : cases) {
    EXPECT_FLOAT_EQ(unit->GetDamage().DamageMultiplier(), 2 * upgrade);
    EXPECT_FLOAT_EQ(unit->GetHealthSystem().CurrentHealth(), 2 * upgrade * unit->GetHealthSystem().BaseHealth());
  }
}

}  // namespace
}  // namespace bk
