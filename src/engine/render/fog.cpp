/*
 * Draws mist as soft pictures scattered over a drifting grid, visiting just the cells whose banks
 * can reach the view. Enabling it restarts the clock that the gathering, the drift and the
 * swelling follow.
 */
#include "engine/render/fog.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/cell_random.h"

namespace bk {

REGISTER_TYPE(Fog)

void Fog::OnEnable() {
  Drawable::OnEnable();
  _shownAt = Time::Now();
}

void Fog::Draw(DrawList& list) {
  static const Picture bank = Picture::Find("effects/soft-glow");
  const auto age = static_cast<float>(Time::Now() - _shownAt);
  const float gathered = age < _gatherSeconds ? age / _gatherSeconds : 1;

  // One bank lies somewhere in each cell of an endless grid, and the whole grid drifts.
  const Vec2 spacing = _bankSize * Vec2(1.1F, 1.3F);
  const Vec2 drifted = _drift * age;
  // A center stays within its cell, and half of the widest bank is 1.3 / 2 / 1.1, or about 0.59
  // cells, so a margin of 0.6 is enough.
  const glm::ivec2 first = glm::floor((list.View().min - drifted) / spacing - 0.6F);
  const glm::ivec2 last = glm::floor((list.View().max - drifted) / spacing + 0.6F);
  list.SetTransform({.origin = drifted});
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // Drawn from the cell alone, so a bank keeps its place, size and phase from frame to frame.
      RandomStream random = CellRandom({x, y});
      const Vec2 center = (Vec2(x, y) + 0.5F + random.InsideUnitCircle() * 0.5F) * spacing;
      const float swell = 0.7F + 0.3F * std::sin(age * 0.4F + random.Range(0, 6));
      list.AddPicture(bank, Rect::Around(center, _bankSize * random.Range(0.8F, 1.3F)),
                      {.color = _color.WithAlpha(_color.a * gathered * swell)});
    }
  }
}

}  // namespace bk
