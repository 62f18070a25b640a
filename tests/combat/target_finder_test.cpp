/*
 * Spawns dummies round one TargetFinder and compares the pointer it returns with the dummy
 * expected to win. No frame is run between spawning and asking, so an answer has to reflect the
 * scene as it stands at the call. Dummies are not removed within a test, so earlier ones still
 * compete later.
 */
#include "combat/targeting/target_finder.h"

#include <set>

#include "support/dummy.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

class TargetFinderTest : public EngineFixture {
 protected:
  TargetFinder& finder = SpawnYaml(R"(
    TargetFinder:
      targetLayerMask: Enemy
      baseSearchRadius: 10
      cannotTargetTypes: [Flying]
      priorityTargetTypes: [Hero, Building])")
                             .Get<TargetFinder>();
};

TEST_F(TargetFinderTest, GoesByKindFirstAndThenByTheNearestEdge) {
  SpawnDummy({.at = {0.5F, 0}, .types = "Hero, Flying"});
  SpawnDummy({.at = {0.5F, 0}, .types = "Hero", .layer = "Player"});
  SpawnDummy({.at = {11, 0}, .types = "Hero"});
  EXPECT_EQ(finder.GetTarget(), nullptr);

  // Each is a better target than all before it.
  for (const Dummy& dummy : {Dummy{.at = {2, 0}}, Dummy{.at = {0, 4}, .radius = 3},
                             Dummy{.at = {-6, 0}, .types = "Building"}, Dummy{.at = {8, 0}, .types = "Hero"}}) {
    // The second dummy's edge is 4 - 3 = 1 away, which beats a centre at 2. Building at 6 and Hero
    // at 8 then win by type although they are farther.
    const HealthSystem& best = SpawnDummy(dummy);
    EXPECT_EQ(finder.GetTarget(), &best) << dummy.types;
  }
}

TEST_F(TargetFinderTest, AnInfiniteSearchPrefersItsOldReach) {
  finder.SetBaseSearchRadius(3);
  finder.SetBaseSearchRadius(kInfinity);
  // The repeated infinity must not replace the remembered reach of 3, or the dummy at 2.5 would
  // lose to the Hero at 40.
  finder.SetBaseSearchRadius(kInfinity);
  const HealthSystem& far = SpawnDummy({.at = {40, 0}, .types = "Hero"});
  EXPECT_EQ(finder.GetTarget(), &far);
  const HealthSystem& near = SpawnDummy({.at = {2.5F, 0}});
  EXPECT_EQ(finder.GetTarget(), &near);
}

TEST_F(TargetFinderTest, PicksTheWeakestOrAnyWithinTheScaledRadiusOfItsSearchPoint) {
  finder.SetSearchPoint(SpawnYaml("position: [100, 0]"));
  // A radius of 10 * 0.5 = 5 round x = 100 takes in 101 and 104, but not 106 with its lowest
  // health.
  finder.SetSearchRadiusMultiplier(0.5F);
  EXPECT_EQ(finder.GetRandomTarget(), nullptr);
  HealthSystem& strong = SpawnDummy({.at = {101, 0}});
  HealthSystem& weak = SpawnDummy({.at = {104, 0}, .health = 20});
  SpawnDummy({.at = {106, 0}, .health = 1});

  EXPECT_EQ(finder.GetLowestHealthTarget(), &weak);
  int count = 0;
  std::set<HealthSystem*> drawn;
  for (int i = 0; i < 30; ++i) drawn.insert(finder.GetRandomTarget(&count));
  EXPECT_EQ(count, 2);
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(&strong, &weak));
}

}  // namespace
}  // namespace bk
