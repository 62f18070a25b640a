#include "level/hud/screen_pin.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/ui/canvas.h"
#include "level/hud/keep_clear.h"

namespace bk {
namespace {

/// In pixels.
constexpr float kGap = 1;
/// What changing sides costs, against the length of the step. Without it a marker flits between two equal places.
constexpr float kReluctance = 0.5F;

}  // namespace

REGISTER_TYPE(ScreenPin)

void ScreenPin::PinTo(Vec2 worldPoint) {
  const Vec2 margin = Get<RectTransform>().WorldBounds().Size();
  const Rect limits{margin, Screen::Size() - margin};
  const auto confine = [&](Vec2 point) { return glm::max(glm::min(point, limits.max), limits.min); };
  const Vec2 home = confine(Camera::Main()->WorldToScreen(worldPoint));
  GetEntity().SetPosition(home);

  _wantedSidestep = FindSidestep({limits.min - home, limits.max - home});
  const float stride = _sidestepSpeed * Canvas::ScreenScale() * Time::RealDelta();
  _sidestep = MoveTowards(_sidestep.value_or(_wantedSidestep), _wantedSidestep, stride);
  GetEntity().SetPosition(confine(home + *_sidestep));
}

Vec2 ScreenPin::FindSidestep(const Rect& allowed) const {
  const Rect own = Get<KeepClear>().ScreenBounds();
  const std::vector<Rect> others = Get<KeepClear>().ThoseAhead();
  const auto isFree = [&](Vec2 step) {
    return std::ranges::none_of(others, std::bind_front(&Rect::Overlaps, Rect{own.min + step, own.max + step}));
  };
  Vec2 best(0);
  if (isFree(best)) return best;

  float leastCost = std::numeric_limits<float>::infinity();
  for (const Rect& other : others) {
    const Vec2 before = other.min - own.max - kGap;
    const Vec2 beyond = other.max - own.min + kGap;
    for (const Vec2 step : {Vec2(0, beyond.y), Vec2(0, before.y), Vec2(beyond.x, 0), Vec2(before.x, 0)}) {
      const float cost = Length(step) + kReluctance * Distance(step, _wantedSidestep);
      if (cost < leastCost && allowed.Contains(step) && isFree(step)) {
        leastCost = cost;
        best = step;
      }
    }
  }
  return best;
}

}  // namespace bk
