#include "engine/render/light_2d.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Light2D)

Rect Light2D::Reach() const {
  constexpr float kReachPerRadius = 1.45F;
  // The ground is seen at a slant, so a pool is a little wider than tall.
  return Rect::Around(Position(), Vec2(2, 1.8F) * _radius * kReachPerRadius);
}

bool Light2D::MayShowIn(const Rect& view) const { return _intensity > 0 && Reach().Overlaps(view); }

void Light2D::Draw(DrawList& list) {
  static const Picture pool = Picture::Find("effects/light-pool");
  constexpr float kBrightest = 4;
  list.SetTransform({});
  for (float left = std::min(_intensity, kBrightest); left > 0; left -= 1) {
    list.AddPicture(pool, Reach(), {.color = _color.WithAlpha(Clamp01(left))});
  }
}

}  // namespace bk
