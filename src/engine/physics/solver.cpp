/*
 * Mirrors the solid colliders and the bodies that carry them into a Box2D world, lets it keep them
 * apart and hands the outcome back. Update builds or drops a collider's fixtures, measured from
 * its body's position, or from the world's origin on the shared scenery body. Step takes a
 * velocity from each body, runs the world once and gives each its new position. Buried and
 * NeighboursOf then read the contacts that Box2D holds. `_solidPlace` marks the colliders that
 * have fixtures.
 */
#include "engine/physics/solver.h"

#include <bit>
#include <utility>

#include "engine/base/clock.h"

namespace bk {
namespace {

// Velocities are set anew in every step and nothing is stacked, so few passes will do.
constexpr int kVelocityPasses = 3;
constexpr int kPositionPasses = 2;
/// How many times heavier a standing body is.
constexpr float kBracing = 200;
/// Bodies with less room than this between them are neighbours.
constexpr float kElbowRoom = 0.08F;
/// Box2D refuses a polygon that is next to nothing.
constexpr float kLeastArea = 0.001F;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
Collider& ColliderOf(b2Fixture* fixture) { return *std::bit_cast<Collider*>(fixture->GetUserData().pointer); }
Body* BodyOf(b2Body* body) { return std::bit_cast<Body*>(body->GetUserData().pointer); }

b2Fixture* FixtureOn(const b2Body* body, b2Contact& contact) {
  return contact.GetFixtureA()->GetBody() == body ? contact.GetFixtureA() : contact.GetFixtureB();
}

bool IsAlike(const Affine& a, const Affine& b) {
  return SquaredLength(a.x - b.x) + SquaredLength(a.y - b.y) + SquaredLength(a.origin - b.origin) < 1e-6F;
}

float AreaOf(std::span<const b2Vec2> corners) {
  float doubled = 0;
  for (std::size_t i = 2; i < corners.size(); ++i)
    doubled += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return std::abs(doubled) / 2;
}

/// Cuts a shape into those that Box2D has, measured from `origin`.
template <class Use>
void ForEachPiece(const Shape& shape, Vec2 origin, Use use) {
  std::vector<b2Vec2> points;
  for (const Vec2 point : shape.points) points.push_back(ToBox2D(point - origin));
  if (points.size() == 1) {
    b2CircleShape circle;
    circle.m_p = points.front();
    circle.m_radius = shape.radius;
    use(circle);
  } else if (shape.filled) {
    // Cuts the area into fans about the first corner. With Box2D's limit of 8 corners, 12 points
    // give 0 with 1 to 7, then 0 with 7 to 11: `next` steps back so that neighbouring fans share
    // an edge.
    for (std::size_t next = 1; next + 1 < points.size();) {
      const std::size_t end = std::min(next + b2_maxPolygonVertices - 1, points.size());
      std::vector<b2Vec2> fan{points.front()};
      for (; next < end; ++next) fan.push_back(points[next]);
      --next;
      if (AreaOf(fan) < kLeastArea) continue;
      b2PolygonShape polygon;
      polygon.Set(fan.data(), static_cast<int>(fan.size()));
      use(polygon);
    }
  } else {
    for (std::size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(points[i - 1], points[i]);
      use(edge);
    }
  }
}

}  // namespace

Solver::Solver(const CollisionTable& table) : _table(table) {
  _world.SetContactFilter(this);
  // `Step` knows better than a timer who may sleep.
  _world.SetAllowSleeping(false);
  _world.SetAutoClearForces(false);
  // Nothing solid covers its own radius in a step.
  _world.SetContinuousPhysics(false);
  // The impulse that held a braced body would fling it in the step in which it starts to walk.
  _world.SetWarmStarting(false);
  const b2BodyDef definition;
  _scenery = _world.CreateBody(&definition);
}

void Solver::Update(Collider& collider) {
  if (collider.IsTrigger() || SolidTo(collider) == LayerMask()) {
    Remove(collider);
    return;
  }
  Affine place = collider.GetEntity().LocalToWorld();
  // Taken relative to the body, the place stays the same while both walk: a collider at (10, 5) on
  // a body at (10, 4) gives (0, 1) wherever they go. So walking rebuilds nothing, while turning or
  // scaling does.
  if (collider._body) place.origin -= collider._body->Position();
  if (!collider._altered && collider._solidPlace && IsAlike(place, *collider._solidPlace)) return;
  Remove(collider);
  Add(collider);
  collider._solidPlace = place;
}

void Solver::Add(Collider& collider) {
  Body* body = collider._body;
  b2Body& carrier = body ? CounterpartOf(*body) : *_scenery;
  const Vec2 origin = body ? body->Position() : Vec2(0);
  b2FixtureDef definition;
  definition.friction = 0;
  definition.userData.pointer = std::bit_cast<std::uintptr_t>(&collider);
  // Makes the entry even for a shape that yields no piece, because Remove looks it up with `at`,
  // which throws on a missing key.
  std::vector<b2Fixture*>& fixtures = _fixtures[&collider];
  ForEachPiece(collider.GetShape(), origin, [&](const b2Shape& piece) {
    definition.shape = &piece;
    fixtures.push_back(carrier.CreateFixture(&definition));
  });
  if (!body) {
    // Scenery wakes nobody by itself, and it may have risen on top of someone.
    for (b2Body* each = _world.GetBodyList(); each; each = each->GetNext()) each->SetAwake(true);
    return;
  }
  carrier.SetAwake(true);
  const Rect bounds = collider.Bounds();
  body->_solidOffset = bounds.Center() - origin;
  body->_solidRadius = std::max(bounds.Size().x, bounds.Size().y) / 2;
}

b2Body& Solver::CounterpartOf(Body& body) {
  if (!body._counterpart) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.position = ToBox2D(body._position);
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(&body);
    body._counterpart = _world.CreateBody(&definition);
  }
  return *body._counterpart;
}

void Solver::Remove(Collider& collider) {
  // An empty place means that there are no fixtures, so a second call does nothing.
  if (!std::exchange(collider._solidPlace, std::nullopt)) return;
  for (b2Fixture* fixture : _fixtures.at(&collider)) fixture->GetBody()->DestroyFixture(fixture);
  _fixtures.erase(&collider);
}

void Solver::Remove(Body& body) {
  // The fixtures have to go by way of their colliders first: DestroyBody would free them and leave
  // dangling pointers in `_fixtures`. One collider may own several, so the head of the list is
  // read anew each time.
  if (!body._counterpart) return;
  while (b2Fixture* fixture = body._counterpart->GetFixtureList()) Remove(ColliderOf(fixture));
  _world.DestroyBody(std::exchange(body._counterpart, nullptr));
}

void Solver::Place(const Body& body) {
  if (!body._counterpart) return;
  body._counterpart->SetTransform(ToBox2D(body._position), 0);
  // Step may have put it to sleep, and a sleeper is not pushed out of scenery that it lands in.
  body._counterpart->SetAwake(true);
}

void Solver::Step(std::span<Body* const> bodies) {
  for (Body* body : bodies) {
    const Vec2 velocity = body->BeginMove();
    b2Body* counterpart = body->_counterpart;
    if (!counterpart) {
      body->EndMove(body->_position + velocity * Time::kStep);
      continue;
    }
    counterpart->SetLinearVelocity(ToBox2D(velocity));
    // A walker of mass 2 that runs into a stander of mass 2 meets 400 instead, so the stander
    // takes about 2 parts in 402 of the push that separates them.
    const b2MassData mass{body->_mass * (body->_standing ? kBracing : 1), b2Vec2_zero, 0};
    // Destroying a fixture makes Box2D work out the mass anew from the densities, which are zero
    // here, so it is checked in every step.
    if (counterpart->GetMass() != mass.mass) counterpart->SetMassData(&mass);
  }
  _world.Step(Time::kStep, kVelocityPasses, kPositionPasses);
  for (Body* body : bodies) {
    if (!body->_counterpart) continue;
    body->EndMove(FromBox2D(body->_counterpart->GetPosition()));
    // One that stands, and that nothing has pushed, costs nothing until it is told to go or a moving one touches it.
    if (body->_standing && body->Travel() == Vec2(0)) body->_counterpart->SetAwake(false);
  }
}

std::vector<Collider*> Solver::Buried() const {
  std::vector<Collider*> buried;
  for (const b2ContactEdge* edge = _scenery->GetContactList(); edge; edge = edge->next) {
    // To Box2D an edge contains no point, so a chain buries nobody: the middle has to lie in a
    // round or filled piece.
    if (!FixtureOn(_scenery, *edge->contact)->TestPoint(ToBox2D(BodyOf(edge->other)->SolidCenter()))) continue;
    Collider* collider = &ColliderOf(FixtureOn(edge->other, *edge->contact));
    if (std::ranges::count(buried, collider) == 0) buried.push_back(collider);
  }
  return buried;
}

LayerMask Solver::SolidTo(const Collider& collider) const {
  const LayerMask layers = _table.SolidTo(collider._indexedLayer);
  return collider._body ? layers.Without(collider._body->ExcludedLayers()) : layers;
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider& first = ColliderOf(a);
  const Collider& second = ColliderOf(b);
  // Both sides have to agree, since a body's excluded layers count only in the answer for its own
  // collider.
  return SolidTo(first).Contains(second._indexedLayer) && SolidTo(second).Contains(first._indexedLayer);
}

std::span<const Neighbour> Solver::NeighboursOf(const Body& body) {
  // The span that the last call returned ends here, as one buffer serves all bodies.
  _neighbours.clear();
  if (!body._counterpart) return {};
  for (const b2ContactEdge* edge = body._counterpart->GetContactList(); edge; edge = edge->next) {
    const Body* other = BodyOf(edge->other);
    const Vec2 closest =
        other ? other->SolidCenter() : ColliderOf(FixtureOn(_scenery, *edge->contact)).ClosestPoint(body.SolidCenter());
    const Vec2 towards = closest - body.SolidCenter();
    // Box2D also holds contacts for pairs that are merely close, so the distance is measured:
    // centres 1 apart with radii 0.4 and 0.55 leave 0.05, which makes a neighbour. An overlap
    // gives a negative gap.
    const float gap = Length(towards) - body.SolidRadius() - (other ? other->SolidRadius() : 0);
    if (gap < kElbowRoom) _neighbours.push_back({Normalized(towards), gap, other});
  }
  return _neighbours;
}

}  // namespace bk
