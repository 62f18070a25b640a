#include "engine/physics/collider.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"

namespace bk {

REGISTER_TYPE(Collider)

Shape Collider::GetShape() const {
  if (std::exchange(_shapeIsStale, false)) {
    Affine toWorld = GetEntity().LocalToWorld();
    toWorld.origin = toWorld.Point(_offset);
    _shape = Trace(toWorld, _worldPoints);
  }
  return _shape;
}

std::vector<Collider*> Collider::Overlapping(LayerMask layers) const {
  std::vector<Collider*> others = Physics::Overlap(GetShape(), layers);
  std::erase(others, this);
  return others;
}

void Collider::OnDisable() { Physics::Instance().Remove(*this); }

void Collider::OnMoved() {
  _shapeIsStale = true;
  if (IsLive() && !std::exchange(_queued, true)) Physics::Instance()._changed.emplace_back(this);
}

void Collider::NoteAltered() {
  _altered = true;
  OnMoved();
}

}  // namespace bk
