#include "engine/navigation/nav_agent.h"
#include "engine/physics/blocked_cells.h"
#include "engine/physics/colliders.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

class NavigationTest : public EngineFixture {
 protected:
  Collider& PutBox(Vec2 center, Vec2 size, const std::string& layer = "Obstacle") {
    Entity& entity = SpawnYaml("{layer: " + layer + ", BoxCollider: {}}");
    entity.SetPosition(center);
    entity.Get<BoxCollider>().SetSize(size);
    return entity.Get<Collider>();
  }
  NavAgent& Send(Vec2 from, Vec2 to) {
    auto& agent = walker.SpawnAt(from).Get<NavAgent>();
    agent.SetDestination(to);
    return agent;
  }
  std::vector<NavAgent*> SendCrowd(int count, Vec2 corner, Vec2 to) {
    std::vector<NavAgent*> crowd(count);
    for (int i = 0; i < count; ++i) crowd[i] = &Send(corner + Vec2(i / 10, i % 10) * 0.6F, to);
    return crowd;
  }
  /// Steers as the game's units do: to the target's closest point in every frame, stopping once in reach.
  void Besiege(const std::vector<NavAgent*>& crowd, const Collider& target, double seconds) {
    for (double time = 0; time < seconds; time += kFrame) {
      for (NavAgent* agent : crowd) {
        agent->SetDestination(target.ClosestPoint(agent->Position()));
        agent->SetStopped(Distance(agent->Position(), *agent->Destination()) <= 0.4F);
      }
      Frames();
    }
  }

  NavGrid& grid = SpawnYaml("NavGrid: {width: 40, depth: 40, obstacleLayers: Obstacle}").Get<NavGrid>();
  Template<> walker = MakeTemplate("{layer: Enemy, Body: {}, CircleCollider: {radius: 0.25}, NavAgent: {maxSpeed: 2}}");
};

TEST_F(NavigationTest, WalksOutOfADeadEndByANearlyShortestWay) {
  PutBox({2, 0}, {0.2F, 10});
  PutBox({-1, 5}, {6, 0.2F});
  PutBox({-1, -5}, {6, 0.2F});
  const NavAgent& agent = Send({1.6F, 0}, {2.6F, 0});
  RunFor(1);
  EXPECT_LT(agent.DesiredVelocity().x, -1);
  // The taut way is some 20 units long.
  RunFor(10.5);
  EXPECT_LT(Distance(agent.Position(), {2.6F, 0}), 0.05F);
  EXPECT_EQ(agent.DesiredVelocity(), Vec2(0));
}

TEST_F(NavigationTest, WaitsAtTheNearestShoreUntilTheWayOpens) {
  AddBlockedCells(SpawnYaml("layer: Obstacle"), Rect::Around({0, 0}, {40, 40}),
                  [](int column, int row) { return column >= 20 && column < 23 && (row < 28 || row >= 30); });
  Collider& house = PutBox({1.5F, 9}, {2, 2});
  const NavAgent& agent = Send({-6, -3}, {6, 0});
  RunFor(5);
  EXPECT_LT(Distance(agent.Position(), {-0.25F, 0}), 0.6F);
  EXPECT_EQ(agent.DesiredVelocity(), Vec2(0));
  EXPECT_FALSE(grid.IsWalkable({1.5F, 9.5F}));

  grid.UpdateOver(house.Bounds());
  house.GetEntity().Hide();
  EXPECT_TRUE(grid.IsWalkable({1.5F, 9.5F}));
  RunFor(12);
  EXPECT_LT(Distance(agent.Position(), {6, 0}), 0.05F);
}

TEST_F(NavigationTest, LeavesANookWhoseGapsLieBetweenTheNodes) {
  const Vec2 nook(0.5F, 0.5F);
  for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) PutBox(nook + side, Vec2(0.55F));
  const NavAgent& agent = Send(nook, {0.5F, 8});
  RunFor(6);
  EXPECT_LT(Distance(agent.Position(), {0.5F, 8}), 0.05F);
}

TEST_F(NavigationTest, GetsRoundWhatTheGridDoesNotKnowOf) {
  Frames(2);
  PutBox({0, 0.5F}, {1.5F, 3});
  const NavAgent& agent = Send({-4.5F, 0.5F}, {4.5F, 0.5F});
  RunFor(12);
  EXPECT_LT(Distance(agent.Position(), {4.5F, 0.5F}), 0.05F);
}

TEST_F(NavigationTest, ACrowdIsHeldByAWallAndThenClearsItsGapOfTwoTiles) {
  PutBox({0, 10.5F}, {2, 19});
  PutBox({0, -10.5F}, {2, 19});
  Collider& wall = PutBox({0, 0}, {0.4F, 2}, "Wall");
  const auto crowd = SendCrowd(100, {-10, 2}, {15, 0});
  const auto countBeyond = [&crowd](float x) {
    return std::ranges::count_if(crowd, [x](const NavAgent* agent) { return agent->Position().x > x; });
  };
  RunFor(10);
  EXPECT_GE(countBeyond(-1), 4);
  EXPECT_EQ(countBeyond(-0.3F), 0);

  wall.GetEntity().Hide();
  RunFor(14);
  EXPECT_EQ(countBeyond(1), 100);
}

TEST_F(NavigationTest, ACrowdSurroundsItsTargetWithoutShovingThoseWhoFight) {
  const Collider& hall = PutBox({0, 0}, {4, 3});
  const auto crowd = SendCrowd(60, {-10, -3}, {0, 0});
  Besiege(crowd, hall, 4);
  std::vector<std::pair<const NavAgent*, Vec2>> firstToArrive;
  for (const NavAgent* agent : crowd) {
    if (agent->IsStopped()) firstToArrive.emplace_back(agent, agent->Position());
  }
  Besiege(crowd, hall, 14);
  EXPECT_GE(firstToArrive.size(), 5U);
  for (const auto& [agent, place] : firstToArrive) EXPECT_LT(Distance(agent->Position(), place), 0.15F);
  // One side has room for eight.
  EXPECT_GE(std::ranges::count_if(crowd, &NavAgent::IsStopped), 24);
}

TEST_F(NavigationTest, CrowdsPassThroughEachOtherAndSettleAtTheirDestinations) {
  const auto eastward = SendCrowd(30, {-6, -3}, {9, 0});
  const auto westward = SendCrowd(30, {4.8F, -3}, {-9, 0});
  RunFor(16);
  for (const auto& crowd : {eastward, westward}) {
    for (const NavAgent* agent : crowd) {
      EXPECT_LT(Distance(agent->Position(), *agent->Destination()), 3.5F);
      EXPECT_EQ(agent->DesiredVelocity(), Vec2(0));
    }
  }
}

}  // namespace
}  // namespace bk
