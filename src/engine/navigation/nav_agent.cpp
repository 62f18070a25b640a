#include "engine/navigation/nav_agent.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {
namespace {

constexpr int kStepsBetweenPlans = 25;
constexpr int kStepsBetweenLooks = 5;
/// Destinations nearer to each other than this are the same for planning and queueing.
constexpr float kSameDestination = 0.75F;
/// The next leg is planned this far from the end of one.
constexpr float kTurningDistance = 0.15F;
constexpr float kArrivalDistance = 0.02F;

}  // namespace

REGISTER_TYPE(NavAgent)

void NavAgent::OnPhysicsStep() {
  if (_stopped || !_destination) {
    Halt();
    return;
  }
  PlanIfDue();
  const Vec2 rest = RestOfLeg();
  const float distance = Length(rest);
  const Vec2 heading = Normalized(rest);
  if (--_stepsToLook <= 0) {
    _stepsToLook = kStepsBetweenLooks;
    const std::span<const Neighbour> neighbours = _body->Neighbours();
    _sidestep.Choose(neighbours, heading, _maxSpeed);
    _queued = (_queued || !_sidestep.MakesHeadway()) &&
              std::ranges::any_of(neighbours, [&](const Neighbour& each) { return IsQueuedBehind(each, heading); });
  }
  const bool goesOn = _leg.kind == Leg::Kind::Partway;
  if (goesOn && distance < kTurningDistance) _stepsToPlan = 0;
  // Once there, it lets itself be jostled a little rather than stir up the queue behind it.
  const float nearEnough = kArrivalDistance + (_arrived ? _body->SolidRadius() / 2 : 0);
  _arrived = _queued || (!goesOn && distance < nearEnough);
  _desiredVelocity = _arrived ? Vec2(0) : heading * std::min(_maxSpeed, distance / Time::kStep);
  _body->SetVelocity(_sidestep.Apply(_desiredVelocity));
}

void NavAgent::Halt() {
  if (_body) _body->SetVelocity(Vec2(0));
  _desiredVelocity = Vec2(0);
  _leg = {};
  _stepsToPlan = 0;
  _stepsToLook = 0;
  _queued = false;
  _arrived = false;
  _sidestep = {};
}

void NavAgent::PlanIfDue() {
  const bool strayed = SquaredLength(*_destination - _plannedDestination) > kSameDestination * kSameDestination;
  if (--_stepsToPlan > 0 && !strayed) return;
  NavGrid* grid = NavGrid::TryInstance();
  if (!grid) return;
  const Vec2 center = _body->SolidCenter();
  const float slack = _body->SolidRadius() + Distance(center, _body->SteppedPosition());
  const std::optional<Leg> leg = grid->PlanLeg(center, *_destination, _body->SolidRadius(), slack);
  if (!leg) return;
  _leg = *leg;
  _plannedDestination = *_destination;
  _stepsToPlan = kStepsBetweenPlans;
  // The grid hands out plans over several steps, and this spreads a crowd's looking around likewise.
  _stepsToLook = 0;
}

Vec2 NavAgent::RestOfLeg() const {
  return _leg.kind == Leg::Kind::Direct ? *_destination - _body->SteppedPosition() : _leg.end - _body->SolidCenter();
}

bool NavAgent::IsQueuedBehind(const Neighbour& neighbour, Vec2 heading) const {
  const Body* other = neighbour.body;
  if (!other || !other->IsStanding() || Dot(neighbour.direction, heading) < 0) return false;
  if (Distance(other->SteppedPosition(), *_destination) < other->SolidRadius() / 2) return true;
  const auto* agent = other->Find<NavAgent>();
  return agent && agent->_arrived && Distance(*agent->_destination, *_destination) < kSameDestination &&
         Distance(other->SteppedPosition(), *_destination) < Distance(_body->SteppedPosition(), *_destination);
}

}  // namespace bk
