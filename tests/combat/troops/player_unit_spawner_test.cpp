/*
 * Builds a barrack in a running level and follows its group through losses, nights, move orders
 * and upgrades. Expectations are relative to the size, damage and position read at the start of a
 * test, so they do not depend on the barrack's own figures. Spawner settings are made by day,
 * before StartNight, and losses come after it.
 */
#include "combat/troops/player_unit_spawner.h"

#include "combat/troops/player_unit.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "level/hud/player_bubble_marker_ui.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

class PlayerUnitSpawnerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel();
    // Counted before the barrack is built, so that HasMarker notices only a marker added since
    // then.
    _otherMarkers = World::FindAll<PlayerBubbleMarkerUI>().size();
    group = Build("barrack").Get<PlayerUnitSpawner>();
    RunFor(1);
  }

  int Size() const { return static_cast<int>(group->PlayerUnits().size()); }
  PlayerUnit& First() const { return *group->PlayerUnits().front(); }
  bool HasMarker() const { return World::FindAll<PlayerBubbleMarkerUI>().size() > _otherMarkers; }

  Ref<PlayerUnitSpawner> group;

 private:
  std::size_t _otherMarkers = 0;
};

TEST_F(PlayerUnitSpawnerTest, MakesUpLossesOneByOneEachStrongerThanTheLast) {
  const int full = Size();
  const float plain = First().GetDamage().DamageMultiplier();
  group->SetBaseSpawnInterval(4);
  group->SetSpawnSpeedMultiplier(2);
  // The zero must leave the multiplier at 2: the interval stays 4 / 2 = 2 seconds, so units return
  // just after 2 and 4 seconds.
  group->SetSpawnSpeedMultiplier(0);
  group->SetReinforcementDamageMultiplier(1.1F);
  Frames();
  StartNight();
  Kill(First().GetHealthSystem());
  // First() is looked up again and gives another unit, because a dead one has left the group.
  Kill(First().GetHealthSystem());

  RunFor(1.9);
  EXPECT_EQ(Size(), full - 2);
  RunFor(0.2);
  EXPECT_EQ(Size(), full - 1);
  RunFor(2);
  ASSERT_EQ(Size(), full);
  // The bonus compounds with each reinforcement: the first has 1.1 times the plain damage, the
  // second 1.1 * 1.1 = 1.21 times.
  EXPECT_FLOAT_EQ(group->PlayerUnits().back()->GetDamage().DamageMultiplier(), plain * 1.21F);
}

TEST_F(PlayerUnitSpawnerTest, ForbiddenReinforcementsWaitForTheDawnThatReplacesEveryone) {
  const int full = Size();
  group->SetBaseSpawnInterval(0.5F);
  group->SetBloodTrialCanSpawnReinforcements(false);
  Frames();
  StartNight();
  Kill(First().GetHealthSystem());
  // Three intervals of 0.5 seconds pass, so it is the ban and not the clock that keeps the place
  // empty.
  RunFor(1.5);
  EXPECT_EQ(Size(), full - 1);

  const Ref<PlayerUnit> veteran = First();
  WinNight();
  EXPECT_FALSE(veteran);
  EXPECT_EQ(Size(), full);
  // Counting the units of the whole world as well shows that no replaced unit lives on outside the
  // group.
  EXPECT_EQ(std::ssize(World::FindAll<PlayerUnit>()), full);
}

TEST_F(PlayerUnitSpawnerTest, TwoTapsMoveTheWholeGroupUntilTheNextDawn) {
  const Vec2 home = First().Position();
  const Vec2 post{3, -3};
  EXPECT_TRUE(HasMarker());
  // The first tap picks the group at its home, the second gives the place to go to.
  hands.Tap(Camera::Main()->WorldToScreen(home + Vec2(0, 0.3F)));
  hands.Tap(Camera::Main()->WorldToScreen(post));
  RunFor(0.5);
  for (const PlayerUnit* unit : group->PlayerUnits()) EXPECT_LT(Distance(unit->Position(), post), 1.2F);
  EXPECT_FALSE(HasMarker());

  StartNight();
  WinNight();
  EXPECT_LT(Distance(First().Position(), home), 1.5F);
  EXPECT_TRUE(HasMarker());
}

TEST_F(PlayerUnitSpawnerTest, TroopsRaisedUnderADroppingBuildingStandWellInFrontOfItsSite) {
  Build("town-hall");
  Build("barrack");
  Frames(2);
  for (const PlayerUnit* unit : group->PlayerUnits())
    EXPECT_LT(unit->Position().y, Spot("barrack").Position().y - 1.1F);
}

TEST_F(PlayerUnitSpawnerTest, AnUpgradeReplacesTheGroupAtOnce) {
  const int before = Size();
  const Ref<PlayerUnit> veteran = First();
  Build("barrack");
  Frames();
  EXPECT_FALSE(veteran);
  EXPECT_GT(Size(), before);
  EXPECT_EQ(std::ssize(World::FindAll<PlayerUnit>()), Size());
  EXPECT_TRUE(HasMarker());
}

}  // namespace
}  // namespace bk
