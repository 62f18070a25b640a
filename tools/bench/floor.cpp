/*
 * Runs a bare Box2D crowd as a yardstick. The constructor scatters circles around a fixed box on
 * the origin, and each Step steers them inwards, lets some look around, and advances the world.
 */
#include "bench/floor.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace bk {
namespace {

constexpr float kRadius = 0.25F;
constexpr float kSpeed = 1.5F;
constexpr std::size_t kStepsBetweenQueries = 25;
constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;

class Counter final : public b2QueryCallback {
  // Returning true keeps the query going through every fixture it finds.
  bool ReportFixture(b2Fixture* /*fixture*/) override { return ++_found > 0; }

  int _found = 0;
};

}  // namespace

Floor::Floor(int circles) {
  b2BodyDef definition;
  b2PolygonShape box;
  box.SetAsBox(2, 2);
  _world.CreateBody(&definition)->CreateFixture(&box, 0);

  definition.type = b2_dynamicBody;
  definition.fixedRotation = true;
  b2CircleShape circle;
  circle.m_radius = kRadius;
  RandomStream dice;
  for (int i = 0; i < circles; ++i) {
    const Vec2 direction = DirectionOf(dice.Range(0, 360));
    const Vec2 start = direction * dice.Range(12, 30);
    definition.position.Set(start.x, start.y);
    _circles.emplace_back(_world.CreateBody(&definition))->CreateFixture(&circle, 1);
  }
}

void Floor::Step() {
  for (std::size_t i = 0; i < _circles.size(); ++i) {
    const b2Vec2 position = _circles[i]->GetPosition();
    // Dividing by the distance keeps the speed constant: from (3, 4) the velocity is (-0.9, -1.2),
    // 1.5 long.
    _circles[i]->SetLinearVelocity(-kSpeed / position.Length() * position);
    // The index staggers the queries: of 500 circles, 20 look around in each step.
    if ((i + _steps) % kStepsBetweenQueries != 0) continue;
    Counter counter;
    _world.QueryAABB(&counter, {position - b2Vec2(3, 3), position + b2Vec2(3, 3)});
  }
  _world.Step(Time::kStep, kVelocityPasses, kPositionPasses);
  ++_steps;
}

}  // namespace bk
