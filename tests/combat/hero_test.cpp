/*
 * Plays the hero at night on open ground: riding by joystick, fighting with each weapon, healing,
 * and dying and coming back as a ghost. RideOutAtNight has to run first, since the other helpers
 * place foes and measure rides from where he stands. Input goes through simulated touches, not
 * direct calls to move him. Blows and hits are counted by listening to events, so that the tests
 * measure what really landed.
 */
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "support/dummy.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

// Being an Object as well lets the test itself be the listener of an event.
class HeroTest : public LevelFixture, public Object {
 protected:
  /// On open ground, beyond the reach of the town hall.
  void RideOutAtNight(const LevelSetup& setup = {}) {
    StartLevel(setup);
    StartNight();
    Hero().Place({-11, -4});
    Frames();
  }

  static HealthSystem& Health() { return Hero().GetHealthSystem(); }
  // The large health keeps a foe alive through many seconds of hits, so that it stays a target.
  static HealthSystem& Foe(Vec2 offset, const char* layer = "Enemy") {
    return SpawnDummy({.at = Hero().Position() + offset, .health = 1e5, .layer = layer});
  }

  /// Pushes the joystick by this many pixels for a while, and gives how far he got.
  Vec2 Ride(Vec2 push, double seconds) {
    const Vec2 start = Hero().Position();
    const Vec2 thumb = Screen::Size() * Vec2(0.25F, 0.4F);
    // The finger goes down first and then moves, because the push is measured from where it
    // landed. The short run after the release lets him come to rest before his position is read.
    hands.Down(1, thumb);
    hands.Move(1, thumb + push);
    RunFor(seconds);
    hands.Up(1);
    RunFor(0.1);
    return Hero().Position() - start;
  }

  /// The hits that land on a target in the next ten seconds.
  int HitsOn(HealthSystem& target, double frame = HeadlessGame::kFrame) {
    const Object listener;
    int hits = 0;
    target.OnDamageTaken.Subscribe(&listener, [&hits] { ++hits; });
    Frames(static_cast<int>(10 / frame), frame);
    return hits;
  }
};

TEST_F(HeroTest, RidesAtFullSpeedHoweverFarTheStickIsPushedAndKeepsHisFacing) {
  RideOutAtNight();
  // A push of 20 pixels and one of 200 give the same speed. The ride straight up afterwards
  // mustn't change his facing, which stays left from the ride before.
  EXPECT_NEAR(Ride({20, 0}, 1).x, Hero().MoveSpeed(), 0.15);
  EXPECT_NEAR(Ride({-200, 0}, 1).x, -Hero().MoveSpeed(), 0.15);
  EXPECT_GT(Ride({0, 50}, 0.3).y, 0);
  EXPECT_TRUE(Hero().GetEntity().GetRotation().IsMirrored());
}

TEST_F(HeroTest, EveryWeaponHitsOnBothSides) {
  const std::vector<std::pair<std::string, std::string>> pairs{{"sword", "bow"},
                                                               {"flame-blade", "blast-crossbow"},
                                                               {"spirit-scythe", "frost-bow"},
                                                               {"ice-axe", "hex-staff"},
                                                               {"vampire-dagger", "storm-javelin"}};
  for (const auto& [melee, ranged] : pairs) {
    RideOutAtNight({.gear = {{melee}, {ranged}}});
    // The round starts with the ranged weapon: right, then left, then the switch. The melee weapon
    // follows on the left and on the right, where nothing switches it back, so each weapon strikes
    // to both sides.
    for (const float side : {1.0F, -1.0F, -1.0F, 1.0F}) {
      SCOPED_TRACE(Hero().IsRangedWeaponEquipped() ? ranged : melee);
      // The foe stands exactly at the weapon's range, so the reach has to hold at its limit.
      HealthSystem& foe = Foe({side * Hero().EquippedWeapon().AttackRange(), 0});
      RunFor(1.5);
      EXPECT_FALSE(foe.IsFull());
      EXPECT_EQ(Hero().EquippedWeapon().GetSprite().FlipY(), side < 0);
      foe.GetEntity().Destroy();
      if (side < 0 && Hero().IsRangedWeaponEquipped()) Hero().SwitchWeapon();
    }
  }
}

TEST_F(HeroTest, SwitchingWeaponsChangesWhatHeCanReachAndMovesTheOutline) {
  RideOutAtNight();
  const auto isOutlined = [](const HealthSystem& foe) {
    return foe.Get<Sprite>().GetMaterial().GetFloat("_Outline") > 0;
  };
  const HealthSystem& flyer = Foe({0.8F, 0}, "FlyingEnemy");
  Foe({3, 0});
  Frames();
  EXPECT_TRUE(isOutlined(flyer));

  // The sword can't hit the flyer at 0.8, and the foe on the ground at 3 is too far for it. So no
  // target remains, and the outline has to leave the old one.
  Hero().SwitchWeapon();
  Frames();
  EXPECT_EQ(Hero().CurrentTarget(), nullptr);
  EXPECT_FALSE(isOutlined(flyer));
  EXPECT_FALSE(Hero().SpawnedRangedWeapon().IsLive());
}

TEST_F(HeroTest, HitsComeAtTheAttackSpeedEvenInSlowFrames) {
  RideOutAtNight();
  Hero().SwitchWeapon();
  Weapon& sword = Hero().EquippedWeapon();
  HealthSystem& foe = Foe({1, 0});
  // One hit is expected for each length of the Attack clip. The second count uses frames of 0.1 s
  // and 1.5 times the speed, and a tolerance of one hit covers where the count starts.
  const double usual = 10 / *sword.GetAnimator().ClipLength("Attack");
  EXPECT_NEAR(HitsOn(foe), usual, 1);
  sword.SetAttackSpeedMultiplier(1.5F);
  EXPECT_NEAR(HitsOn(foe, 0.1), usual * 1.5, 1);
}

TEST_F(HeroTest, OnlyABlowThatHurtsIsReportedAndASwingOutlastsItsTarget) {
  RideOutAtNight();
  Hero().SwitchWeapon();
  Weapon& sword = Hero().EquippedWeapon();
  int blows = 0;
  sword.OnMeleeDamageDealt.Subscribe(this, [&blows] { ++blows; });
  HealthSystem& foe = Foe({1, 0});
  foe.AddInvulnerabilitySource();
  RunFor(2);
  EXPECT_EQ(blows, 0);
  foe.RemoveInvulnerabilitySource();
  ASSERT_TRUE(RunUntil([&blows] { return blows > 0; }));

  foe.GetEntity().Destroy();
  // The target is gone in the middle of the swing, which must play on to its end before the sword
  // rests.
  Frames(3);
  EXPECT_EQ(sword.GetAnimator().CurrentState(), "Attack");
  RunFor(1);
  EXPECT_EQ(sword.GetAnimator().CurrentState(), "Idle");
}

TEST_F(HeroTest, RegeneratesOnlyAfterAPauseInTheHits) {
  RideOutAtNight();
  // The hits come 2 s apart and health is read 2 s after the last. Exactly 50 missing means that
  // not even a little came back in any of the pauses.
  for (int i = 0; i < 5; ++i) {
    Health().TakeDamage(MakeHit(10), nullptr);
    RunFor(2);
  }
  EXPECT_EQ(Health().CurrentHealth(), Health().MaxHealth() - 50);
  EXPECT_TRUE(RunUntil([] { return Health().IsFull(); }));
}

TEST_F(HeroTest, AGhostCanNeitherFightNorBeFoundNorLeaveTheIslandAndComesBack) {
  RideOutAtNight();
  HealthSystem& foe = Foe({0, 2});
  Kill(Health());
  EXPECT_THAT(Physics::OverlapCircle(Hero().Position(), 1, LayerMask::Named("Player")), testing::IsEmpty());
  // He starts at -11, so he must get beyond -12 but be stopped before -17. It also shows that a
  // ghost still obeys the joystick.
  EXPECT_THAT(Ride({-50, 0}, 3).x, testing::AllOf(testing::Lt(-1), testing::Gt(-6)));
  EXPECT_TRUE(Hero().IsGhost());
  EXPECT_TRUE(foe.IsFull());

  ASSERT_TRUE(RunUntil([] { return !Hero().IsGhost(); }));
  EXPECT_TRUE(Health().IsFull());
  // Dying took away what made him findable and visible as a fighter, so coming back must restore
  // his collider and the full opacity of his weapon.
  EXPECT_TRUE(Health().HitCollider().IsEnabled());
  EXPECT_EQ(Hero().SpawnedMeleeWeapon().GetSprite().Alpha(), 1);
}

TEST_F(HeroTest, ForbiddenToRespawnHeStaysAGhostUntilDawn) {
  RideOutAtNight();
  Hero().SetBloodTrialHeroCanRespawn(false);
  Kill(Health());
  // These are 30 s of game time, spent in long frames to keep the test quick.
  Frames(300, 0.1);
  EXPECT_TRUE(Hero().IsGhost());
  WinNight();
  EXPECT_FALSE(Hero().IsGhost());
  EXPECT_TRUE(Health().IsFull());
}

}  // namespace
}  // namespace bk
