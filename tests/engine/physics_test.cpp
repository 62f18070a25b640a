#include "engine/physics/physics.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/blocked_cells.h"
#include "engine/physics/body.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what enters and leaves its trigger.
class ContactLog : public Component {
 public:
  std::vector<std::string> Take() { return std::exchange(_lines, {}); }

 private:
  void OnTriggerEnter(Collider& other) override { _lines.push_back("+" + other.GetEntity().Name()); }
  void OnTriggerExit(Collider& other) override { _lines.push_back("-" + other.GetEntity().Name()); }

  std::vector<std::string> _lines;

  AUTHORED(ContactLog, Component)
};
REGISTER_TYPE(ContactLog)

/// Flies as a projectile does.
class PointSeeker : public Component {
 public:
  Vec2 goal{0};
  float speed = 0;
  int steps = 0;

 private:
  void OnPhysicsStep() override {
    if (Position() == goal) return;
    Get<Body>().MoveTo(MoveTowards(Position(), goal, speed * Time::kStep));
    ++steps;
  }

  AUTHORED(PointSeeker, Component, goal, speed)
};
REGISTER_TYPE(PointSeeker)

class PhysicsTest : public EngineFixture {
 protected:
  Entity& Put(const std::string& name, Vec2 position, const std::string& fields) {
    Entity& entity = SpawnYaml("{" + fields + "}");
    entity.SetName(name);
    entity.SetPosition(position);
    return entity;
  }
  Entity& PutUnit(const std::string& name, Vec2 position, const std::string& layer = "Enemy") {
    return Put(name, position, "layer: " + layer + ", Body: {}, CircleCollider: {radius: 0.25}");
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Collider* collider : colliders) names.push_back(collider->GetEntity().Name());
    return names;
  }

  LayerMask enemies = LayerMask::Named("Enemy");
};

TEST_F(PhysicsTest, ShapesFollowTheirObjectEvenInATemplate) {
  const struct {
    const char* yaml;
    Vec2 from;
    Vec2 closest;
  } cases[] = {
      {"{scale: 2, mirrored: true, CircleCollider: {radius: 0.5, offset: [1, 0]}}", {5, 0}, {-1, 0}},
      {"{angle: 90, BoxCollider: {size: [4, 2]}}", {5, 5}, {1, 2}},
      {"{BoxCollider: {size: [4, 2], enabled: false}}", {1, 0.5F}, {1, 0.5F}},
      {"{PolygonCollider: {path: [[0, 0], [4, 0], [4, 1], [1, 1], [1, 4], [0, 4]]}}", {3, 2}, {3, 1}},
      {"{position: [0, 1], EdgeCollider: {points: [[0, 0], [4, 0], [4, 4]]}}", {2.5F, 2}, {2.5F, 1}},
  };
  for (const auto& each : cases) {
    EXPECT_LT(Distance(MakeTemplate(each.yaml)->Get<Collider>().ClosestPoint(each.from), each.closest), 1e-4F)
        << each.yaml;
  }
}

TEST_F(PhysicsTest, QueriesSeeTheWorldAsItIsNow) {
  Entity& near = PutUnit("near", {1, 0});
  Entity& far = PutUnit("far", {900, 0});
  PutUnit("corner", {0.95F, 0.95F});
  PutUnit("friend", {0, 0}, "PlayerUnit");
  EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 1, enemies)), ElementsAre("near"));
  EXPECT_THAT(Names(Physics::OverlapBox({0, 0}, {2, 2}, enemies)), ElementsAre("near", "corner"));
  EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, kInfinity, enemies)), ElementsAre("near", "far", "corner"));

  near.Hide();
  far.SetPosition({-1, 0});
  EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 1, enemies)), ElementsAre("far"));
  EXPECT_EQ(Physics::OverlapPoint({-1.2F, 0}, enemies), far.Find<Collider>());
  far.Destroy();
  EXPECT_EQ(Physics::OverlapPoint({-1.2F, 0}, enemies), nullptr);

  // A cross has no corner inside the other bar.
  Put("bar", {5, 5}, "layer: Enemy, BoxCollider: {size: [4, 0.2], trigger: true}");
  const auto& blast = Put("blast", {5, 5}, "layer: Enemy, BoxCollider: {size: [0.2, 4]}").Get<Collider>();
  EXPECT_THAT(Names(blast.Overlapping(enemies)), ElementsAre("bar"));
}

TEST_F(PhysicsTest, AColliderFollowsEveryMoveFromFarAbove) {
  Entity& rider = SpawnYaml("children: {Hand: {children: {Blade: {layer: Enemy, CircleCollider: {trigger: true}}}}}");
  const auto isAt = [&](Vec2 point) { return Physics::OverlapPoint(point, enemies) != nullptr; };
  rider.SetPosition({5, 0});
  rider.SetPosition({10, 0});
  EXPECT_TRUE(isAt({10, 0}));
  rider.SetPosition({15, 0});
  EXPECT_EQ(rider.FindChild("Hand")->Position(), Vec2(15, 0));
  rider.SetPosition({20, 0});
  EXPECT_TRUE(isAt({20, 0}));
  rider.Hide();
  rider.SetPosition({25, 0});
  rider.Show();
  EXPECT_TRUE(isAt({25, 0}));
}

TEST_F(PhysicsTest, ALineCastGivesTheFirstColliderOnItsWay) {
  Put("box", {5, 0}, "layer: Enemy, BoxCollider: {size: 2}");
  PutUnit("round", {2, 0});
  EXPECT_NEAR(Physics::LineCast({0, 0}, {9, 0}, enemies).value().point.x, 1.75F, 1e-4F);
  EXPECT_NEAR(Physics::LineCast({9, 0}, {0, 0}, enemies).value().point.x, 6, 1e-4F);
  EXPECT_EQ(Physics::LineCast({5, 0}, {0, 0}, enemies).value().point, Vec2(5, 0));
  EXPECT_FALSE(Physics::LineCast({0, 0}, {1.7F, 0}, enemies));
  EXPECT_FALSE(Physics::LineCast({0, 0}, {9, 3}, enemies));
}

TEST_F(PhysicsTest, ATriggerReportsEveryWayInAndOut) {
  Entity& walker = PutUnit("walker", {1, 0});
  Entity& still = Put("still", {-1, 0}, "layer: Enemy, BoxCollider: {trigger: true}");
  PutUnit("friend", {0, 0}, "PlayerUnit");
  Entity& area = Put("area", {0, 0}, "CircleCollider: {radius: 2, trigger: true, sensedLayers: Enemy}, ContactLog: {}");
  auto& contacts = area.Get<ContactLog>();
  Frames(5);
  EXPECT_THAT(contacts.Take(), ElementsAre("+walker", "+still"));

  walker.Get<Body>().SetVelocity({2, 0});
  RunFor(1);
  still.Get<Collider>().SetEnabled(false);
  EXPECT_THAT(contacts.Take(), ElementsAre("-walker", "-still"));

  still.Get<Collider>().SetEnabled(true);
  Frames(2);
  area.Hide();
  area.Show();
  Frames(2);
  still.Destroy();
  Frames(2);
  EXPECT_THAT(contacts.Take(), ElementsAre("+still", "+still", "-still"));
}

TEST_F(PhysicsTest, AFastProjectileHitsWhatItPassesAndLandsExactly) {
  PutUnit("hit", {3, 0.2F});
  PutUnit("missed", {5, 0.4F});
  Entity& arrow = Put("arrow", {0, 0},
                      "Body: {}, CircleCollider: {radius: 0.05, trigger: true}, ContactLog: {}, "
                      "PointSeeker: {goal: [9.3, 0], speed: 100}");
  RunFor(0.5);
  EXPECT_THAT(arrow.Get<ContactLog>().Take(), ElementsAre("+hit", "-hit"));
  EXPECT_EQ(arrow.Position(), Vec2(9.3F, 0));
  EXPECT_EQ(arrow.Get<PointSeeker>().steps, 5);
}

TEST_F(PhysicsTest, LayersDecideWhatStopsWhom) {
  const struct {
    const char* mover;
    const char* solid;
    bool stopped;
  } cases[] = {{"Enemy", "Wall", true},      {"PlayerUnit", "Wall", false},      {"Player", "Wall", false},
               {"Player", "Obstacle", true}, {"FlyingEnemy", "Obstacle", false}, {"Enemy", "Building", false},
               {"PlayerUnit", "Enemy", true}};
  float y = 0;
  for (const auto& each : cases) {
    y += 5;
    Put("solid", {2, y}, fmt::format("layer: {}, BoxCollider: {{}}", each.solid));
    auto& body = PutUnit("mover", {0, y}, each.mover).Get<Body>();
    body.SetVelocity({4, 0});
    RunFor(1);
    EXPECT_EQ(body.Position().x < 1.3F, each.stopped) << each.mover << " at " << each.solid;
    body.SetExcludedLayers(LayerMask::Named(each.solid));
    RunFor(1);
    EXPECT_GT(body.Position().x, 4);
  }
}

TEST_F(PhysicsTest, MotionIsSmoothThroughTurnsAndATeleportIsNot) {
  Entity& unit = PutUnit("unit", {0, 0});
  unit.Get<Body>().SetVelocity({3, 0});
  Frames(3);
  for (int i = 0; i < 20; ++i) {
    const float before = unit.Position().x;
    unit.SetRotation(Rotation::Facing(i % 2 == 0));
    Frames();
    EXPECT_NEAR(unit.Position().x - before, 3 * kFrame, 1e-4);
  }
  unit.SetPosition({50, 50});
  Frames();
  EXPECT_LT(Distance(unit.Position(), {50, 50}), 0.1F);
}

TEST_F(PhysicsTest, AUnitGetsOutOfTheSeaAndOfABuildingRaisedOverIt) {
  const LayerMask obstacles = LayerMask::Named("Obstacle");
  AddBlockedCells(Put("sea", {0, 0}, "layer: Obstacle"), {{-10, -10}, {10, 10}},
                  [](int column, int row) { return column + row > 20; });
  EXPECT_THAT(Physics::OverlapCircle({0.5F, -0.5F}, 0.4F, obstacles), IsEmpty());
  const std::array units{&PutUnit("swimmer", {6, 6}), &PutUnit("castaway", {-30, 0}), &PutUnit("idler", {-4, -4})};
  Frames(5);
  Put("house", {-4, -4}, "layer: Obstacle, PolygonCollider: {path: [[-2, -2], [2, -2], [2, 2], [-2, 2]]}");
  RunFor(0.5);
  for (const Entity* unit : units) {
    EXPECT_THAT(Physics::OverlapCircle(unit->Position(), 0.2F, obstacles), IsEmpty()) << unit->Name();
    EXPECT_LT(Length(unit->Position()), 12) << unit->Name();
  }
}

TEST_F(PhysicsTest, UnitsThatHaveLongStoodStillGiveWayToWhatIsPutOnThem) {
  Entity& first = PutUnit("first", {0, 0});
  Entity& second = PutUnit("second", {5, 0});
  const Entity& third = PutUnit("third", {10, 0});
  RunFor(0.5);
  second.SetPosition({0.2F, 0});
  Put("house", {11.1F, 0}, "layer: Obstacle, BoxCollider: {size: [2, 2]}");
  RunFor(0.5);
  EXPECT_GT(Distance(first.Position(), second.Position()), 0.48);
  EXPECT_LT(third.Position().x, 9.87);
}

TEST_F(PhysicsTest, TheHeroCannotSqueezeAnEnemyThroughAWall) {
  Put("wall", {2, 0}, "layer: Wall, BoxCollider: {size: [0.4, 6]}");
  const Entity& enemy = PutUnit("enemy", {1, 0});
  Entity& hero = Put("hero", {0, 0}, "layer: Player, Body: {mass: 2000}, CircleCollider: {radius: 0.3}");
  hero.Get<Body>().SetVelocity({4, 0});
  RunFor(2);
  EXPECT_LT(enemy.Position().x, 1.8F);
  EXPECT_GT(hero.Position().x, 3);
}

}  // namespace
}  // namespace bk
