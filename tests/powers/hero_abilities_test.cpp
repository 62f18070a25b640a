/*
 * Puts the hero in short fights to pin down when his items' abilities start, how much they do and
 * when they end. The tests set a tier, often by StartNightWith, provoke the ability with a fall, a
 * hit or a ride or simply let time run, and read his health, his damage or the blows that Watch
 * records on enemies. Several of them cross a dawn, because what an ability does by night has to
 * stop there and start afresh at dusk.
 */
#include "engine/base/clock.h"
#include "support/ability_fixture.h"

namespace bk {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using HeroAbilityTest = AbilityFixture;

TEST_F(HeroAbilityTest, LastingBonusesComeFromTheHighestTierThatNamesThem) {
  StartLevel();
  const float speed = Hero().MoveSpeed();
  const int money = Level().Money();
  // Rows hold totals, not steps: tier 5 lifts the crit chance from 12 to 18, while the crit damage
  // of 40 and the coin per night still come from tier 4.
  const struct {
    int tier;
    float critChance, critDamage, speedFactor;
    int startMoney, perNight;
  } rows[] = {{1, 0, 0, 1, 0, 0},      {2, 6, 0, 1, 2, 0},      {3, 12, 0, 1.1F, 4, 0},
              {4, 12, 40, 1.1F, 4, 1}, {5, 18, 40, 1.2F, 7, 1}, {6, 25, 75, 1.2F, 7, 2}};
  std::optional<int> plainPay;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.tier);
    StartLevel({.gear = {{"hawk-ring", row.tier}, {"pony", row.tier}}});
    for (const Weapon* weapon : {&HeroMeleeWeapon(), &HeroRangedWeapon()}) {
      EXPECT_EQ(weapon->GetDamage().CritChancePct(), 5 + row.critChance);
      EXPECT_EQ(weapon->GetDamage().CritDamagePct(), 50 + row.critDamage);
    }
    EXPECT_FLOAT_EQ(Hero().MoveSpeed(), speed * row.speedFactor);

    StartLevel({.gear = {{"merchant-ring", row.tier}}});
    EXPECT_EQ(Level().Money(), money + row.startMoney);
    StartNight();
    WinNight();
    const int pay = Level().Money() - money - row.startMoney;
    // Tier 1 comes first and pays nothing extra, so its night sets the plain pay for the later
    // rows.
    if (!plainPay) plainPay = pay;
    EXPECT_EQ(pay, *plainPay + row.perNight);
  }
}

TEST_F(HeroAbilityTest, ThePonyHealsOnlyAfterAWholeIntervalOfRiding) {
  StartNightWith("pony", 4);
  const auto ride = [&](double seconds) {
    HeroHealth().SetCurrentHealth(51);
    // A hit holds off his own regeneration.
    HeroHealth().TakeDamage(MakeHit(1), nullptr);
    hands.Down(1, {200, 200});
    hands.Move(1, {300, 200});
    RunFor(seconds);
    hands.Up(1);
    Frames(2);
    return HeroHealth().CurrentHealth() - 50;
  };
  // Two rides of one second must not add up to the interval; a single one of two seconds heals
  // once.
  EXPECT_EQ(ride(1), 0);
  EXPECT_EQ(ride(1), 0);
  EXPECT_NEAR(ride(2), MaxHealthShare(0.035F), 0.01);
}

TEST_F(HeroAbilityTest, FrozenArmorFreezesTheAttackerAndBearsHitsWithoutOne) {
  StartNightWith("polar-bear", 6);
  Enemy& attacker = Post({6, 0});
  for (int i = 0; i < 30; ++i) HeroHealth().TakeDamage(MakeHit(1), nullptr);
  EXPECT_FALSE(attacker.IsFrozen());
  // The freeze comes by chance, so up to 30 hits are tried; no frame passes between them, which
  // leaves the full 3 seconds on the clock.
  for (int i = 0; i < 30 && !attacker.IsFrozen(); ++i) HeroHealth().TakeDamage(MakeHit(1), &attacker.GetEntity());
  EXPECT_EQ(attacker.FrozenTimeRemaining(), 3);
}

TEST_F(HeroAbilityTest, RevivesAreCountedByNightAndTheirProtectionEndsWithItsTimeOrTheDawn) {
  StartNightWith("phoenix-ring", 5);
  const auto survivesFall = [&] {
    Kill(HeroHealth());
    Frames();
    return !Hero().IsGhost();
  };
  for (int revive = 0; revive < 2; ++revive) {
    ASSERT_TRUE(survivesFall());
    EXPECT_FLOAT_EQ(HeroHealth().CurrentHealth(), MaxHealthShare(0.55F));
    EXPECT_THAT(Spawned("revive-banner"), SizeIs(1));
    // Protection must still hold after 1.9 seconds and be over by 2.3, or the next fall could not
    // take hold.
    RunFor(1.9);
    EXPECT_TRUE(HeroHealth().IsInvulnerable());
    RunFor(0.4);
  }
  EXPECT_FALSE(survivesFall());

  WinNight();
  StartNight();
  ASSERT_TRUE(survivesFall());
  // A second source lies over the ring's own. Dawn may take away just the ring's, and only once,
  // or the hero would be exposed after the 3 seconds.
  HeroHealth().AddInvulnerabilitySource();
  WinNight();
  RunFor(3);
  EXPECT_TRUE(HeroHealth().IsInvulnerable()) << "another power's protection is not the ring's to end";
  HeroHealth().RemoveInvulnerabilitySource();
  EXPECT_FALSE(HeroHealth().IsInvulnerable());
}

TEST_F(HeroAbilityTest, AFallInTheFrameOfDawnLeavesTheHeroWholeAndUnprotected) {
  StartNightWith("phoenix-ring", 6);
  // One night shows how many frames lie between the last kill and the dawn.
  const auto killLastEnemy = [] { Kill(World::FindFirst<Enemy>()->GetHealthSystem()); };
  int frames = 0;
  for (killLastEnemy(); Waves().WaveInProgress(); Frames()) ++frames;
  RunFor(1.1);
  StartNight();
  killLastEnemy();
  // Stops one frame short of the dawn, counting on both nights taking the same number of frames.
  Frames(frames - 1);
  ASSERT_TRUE(Waves().WaveInProgress());
  Kill(HeroHealth());
  Frames();
  ASSERT_FALSE(Waves().WaveInProgress());
  EXPECT_TRUE(HeroHealth().IsFull());
  EXPECT_FALSE(HeroHealth().IsInvulnerable());
}

TEST_F(HeroAbilityTest, TheDecoyDrawsBlowsAndExplodesAndPaysOnlyWhenTornDown) {
  StartNightWith("straw-doll", 5);
  Kill(HeroHealth());
  ASSERT_THAT(Spawned("scarecrow"), SizeIs(1));
  auto& decoy = Spawned("scarecrow")[0]->Get<HealthSystem>();
  EXPECT_FLOAT_EQ(decoy.MaxHealth(), MaxHealthShare(1));

  const int money = Level().Money();
  // One blow is enough to tear it down, and the enemy outlives the blast so that its share can be
  // read.
  decoy.SetCurrentHealth(1);
  Enemy& enemy = SpawnEnemy("marcher", kArena + Vec2(-1.5F, 0));
  enemy.GetHealthSystem().SetBaseHealth(kEndlessHealth);
  const auto blows = Watch(enemy);
  ASSERT_TRUE(RunUntil([] { return Spawned("scarecrow").empty(); }, 5));
  ASSERT_THAT(*blows, SizeIs(1));
  EXPECT_FLOAT_EQ(blows->front().amount, MaxHealthShare(0.3F));
  EXPECT_EQ(Level().Money(), money + 2);

  // He has to be alive to fall again and leave a second decoy, which this time goes with the dawn.
  Hero().BecomeNotGhost(1);
  Kill(HeroHealth());
  ASSERT_THAT(Spawned("scarecrow"), SizeIs(1));
  for (Enemy* other : World::FindAll<Enemy>()) Kill(other->GetHealthSystem());
  ASSERT_TRUE(RunUntil([] { return Spawned("scarecrow").empty(); }, 2));
  EXPECT_THAT(Spawned("large"), IsEmpty()) << "it goes quietly at dawn";
}

TEST_F(HeroAbilityTest, TheMooseRagesByTurnsAndEachNightStartsCalm) {
  StartLevel({.gear = {{"moose", 4}}});
  const auto raging = [] { return HeroMeleeWeapon().GetDamage().DamageMultiplier() > 1.01F; };
  for (int night = 0; night < 2; ++night) {
    const double dusk = Time::Now();
    StartNight();
    ASSERT_TRUE(RunUntil(raging));
    // The rage starts 10 seconds after dusk and lasts 4. The night is won during the second one,
    // which must not carry over.
    EXPECT_NEAR(Time::Now() - dusk, 10, 0.1);
    EXPECT_FLOAT_EQ(HeroMeleeWeapon().GetDamage().DamageMultiplier(), 1.8F);
    ASSERT_TRUE(RunUntil([&] { return !raging(); }));
    EXPECT_NEAR(Time::Now() - dusk, 14, 0.1);
    ASSERT_TRUE(RunUntil(raging));
    WinNight();
    EXPECT_FLOAT_EQ(HeroMeleeWeapon().GetDamage().DamageMultiplier(), 1);
  }
}

TEST_F(HeroAbilityTest, TheDrakeSpitsVolleysWithinBowRangeByNight) {
  StartNightWith("drake", 6);
  // With the melee weapon in hand, the blows on the near post are the drake's and not his bow's.
  DrawMelee();
  const auto near = Watch(Post({3.5F, 0}));
  const auto far = Watch(Post({-5.5F, 0}));
  RunFor(6.5);
  ASSERT_THAT(*near, SizeIs(4));
  EXPECT_FLOAT_EQ(near->back().amount, RangedDamageShare(1.4F));
  EXPECT_EQ(near->back().attacker, &Hero().GetEntity());
  EXPECT_THAT(*far, IsEmpty());

  WinNight();
  // Brings him back to the arena, so that distance cannot be the reason for the silence.
  Hero().Place(kArena);
  const auto byDay = Watch(Post({3.5F, 0}));
  RunFor(5);
  EXPECT_THAT(*byDay, IsEmpty());
}

}  // namespace
}  // namespace bk
