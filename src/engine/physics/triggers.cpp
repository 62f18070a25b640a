/*
 * Compares the overlaps of each watched trigger with those recorded before and tells its entity
 * about the difference. Report first lets Compare queue all changes, then runs Leave and Enter on
 * them. A pair is recorded on both sides, in the trigger's `_entered` and the other's
 * `_enteredTriggers`, so that either collider can end it when it is removed.
 */
#include "engine/physics/triggers.h"

#include <utility>

#include "engine/physics/body.h"

namespace bk {

void Triggers::Update(Collider& collider) {
  const bool sensing = collider.IsLive() && collider.IsTrigger() && collider.GetEntity().HearsContacts();
  if (std::exchange(collider._sensing, sensing) == sensing) return;
  if (sensing) {
    _watched.push_back(&collider);
  } else {
    std::erase(_watched, &collider);
  }
}

void Triggers::Remove(Collider& collider) {
  Update(collider);
  while (!collider._enteredTriggers.empty()) Leave({collider._enteredTriggers.back(), collider});
  while (!collider._entered.empty()) Leave({collider, collider._entered.back()});
}

void Triggers::Report(const ColliderIndex& index) {
  for (Collider* trigger : _watched) Compare(*trigger, index);
  // Handlers spawn, hide and destroy, so none runs before every trigger has been looked at.
  for (const Contact& contact : _leaving) Leave(contact);
  for (const Contact& contact : _entering) Enter(contact);
  _leaving.clear();
  _entering.clear();
}

void Triggers::Compare(Collider& trigger, const ColliderIndex& index) {
  const Shape shape = trigger.GetShape();
  const Rect bounds = shape.Bounds();
  // The way that it came in this step counts too, or a fast arrow would skip a small unit.
  const Vec2 travel = trigger._body ? trigger._body->SweptTravel() : Vec2(0);
  // A trigger now at (10, 2) that travelled (3, 0) is also tried as a line from (7, 2) to (10, 2),
  // with the shape's radius around it.
  const std::array way{bounds.Center() - travel, bounds.Center()};
  const Shape trail{way, shape.radius};
  const Rect reach{glm::min(bounds.min, bounds.min - travel), glm::max(bounds.max, bounds.max - travel)};

  _overlapping.clear();
  index.ForEachNear(reach, trigger._sensedLayers, [&](Collider& other) {
    if (&other.GetEntity() == &trigger.GetEntity()) return;
    const Shape otherShape = other.GetShape();
    if (!shape.Overlaps(otherShape) && (travel == Vec2(0) || !trail.Overlaps(otherShape))) return;
    _overlapping.push_back(&other);
    if (std::ranges::count(other._enteredTriggers, &trigger) == 0) _entering.push_back({trigger, other});
  });

  // What stays inside is mostly found in the same order again.
  if (_overlapping == trigger._entered) return;
  // From here on the order no longer counts, and binary_search needs a sorted list.
  std::ranges::sort(_overlapping);
  for (Collider* other : trigger._entered) {
    if (!std::ranges::binary_search(_overlapping, other)) _leaving.push_back({trigger, other});
  }
}

void Triggers::Enter(const Contact& contact) {
  // An earlier handler in the same report may have stopped either of them.
  if (!contact.trigger->IsRunning() || !contact.other->IsRunning()) return;
  contact.trigger->_entered.push_back(contact.other);
  contact.other->_enteredTriggers.push_back(contact.trigger);
  contact.trigger->GetEntity().DeliverTriggerEnter(*contact.other);
}

void Triggers::Leave(const Contact& contact) {
  // The pair may be gone already if a handler removed one of the two, and then no second exit is
  // told. Both records are cleared before the handler runs.
  if (std::erase(contact.other->_enteredTriggers, contact.trigger.Get()) == 0) return;
  std::erase(contact.trigger->_entered, contact.other.Get());
  Entity& listener = contact.trigger->GetEntity();
  if (listener.IsActive()) listener.DeliverTriggerExit(*contact.other);
}

}  // namespace bk
