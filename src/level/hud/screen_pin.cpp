#include "level/hud/screen_pin.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "level/hud/keep_clear.h"

namespace bk {
namespace {

/// In pixels.
constexpr float kGap = 1;
/// What changing sides costs, against the length of the step. Without it a marker flits between two equal places.
constexpr float kReluctance = 0.25F;

}  // namespace

REGISTER_TYPE(ScreenPin)

void ScreenPin::PinTo(Vec2 worldPoint) {
  const Vec2 margin = Get<RectTransform>().WorldBounds().Size();
  const Rect limits{margin, Screen::Size() - margin};
  const auto confine = [&](Vec2 point) { return glm::max(glm::min(point, limits.max), limits.min); };
  const Vec2 home = confine(Camera::Main()->WorldToScreen(worldPoint));
  GetEntity().SetPosition(home);

  const Rect allowed{limits.min - home, limits.max - home};
  const KeepClear& keepClear = Get<KeepClear>();
  std::optional<Vec2> sidestep = FindSidestep(allowed, keepClear.ThoseAhead());
  // With no room for it, it had better lie under the controls and markers that are drawn over it than over the rest.
  if (!sidestep) sidestep = FindSidestep(allowed, keepClear.ThoseItWouldCover());
  _wantedSidestep = sidestep.value_or(Vec2(0));
  // Hemmed in even so, it lets the taps through to what lies under it.
  if (auto* group = Find<CanvasGroup>()) group->SetBlocksRaycasts(sidestep.has_value());
  const float stride = _sidestepSpeed * Canvas::ScreenScale() * Time::RealDelta();
  _sidestep = MoveTowards(_sidestep.value_or(_wantedSidestep), _wantedSidestep, stride);
  GetEntity().SetPosition(confine(home + *_sidestep));
  PointAt(Camera::Main()->WorldToScreen(worldPoint + _placeOffset));
}

void ScreenPin::BringToFront() {
  int front = 0;
  for (const auto& sibling : GetEntity().Parent()->Children()) {
    if (sibling->Find<ScreenPin>()) front = sibling->SiblingIndex();
  }
  GetEntity().SetSiblingIndex(front);
}

std::optional<Vec2> ScreenPin::FindSidestep(const Rect& allowed, std::vector<Rect> others) const {
  const Rect own = Get<KeepClear>().ScreenBounds();
  const Rect reach{own.min + allowed.min, own.max + allowed.max};
  std::erase_if(others, [&](const Rect& other) { return !other.Overlaps(reach); });
  const auto isFree = [&](Vec2 step) {
    return std::ranges::none_of(others, std::bind_front(&Rect::Overlaps, Rect{own.min + step, own.max + step}));
  };
  if (isFree(Vec2(0))) return Vec2(0);

  // The nearest free place lies flush with something, or against the limits, on one axis or on both.
  const auto flushSteps = [&](int axis) {
    std::vector<float> steps{0, allowed.min[axis], allowed.max[axis]};
    for (const Rect& other : others) {
      for (const float step : {other.max[axis] - own.min[axis] + kGap, other.min[axis] - own.max[axis] - kGap}) {
        if (step >= allowed.min[axis] && step <= allowed.max[axis]) steps.push_back(step);
      }
    }
    return steps;
  };
  const std::vector<float> ySteps = flushSteps(1);
  std::optional<Vec2> best;
  float leastCost = kInfinity;
  for (const float x : flushSteps(0)) {
    if (std::abs(x) >= leastCost) continue;
    for (const float y : ySteps) {
      const Vec2 step(x, y);
      const float cost = Length(step) + kReluctance * Distance(step, _wantedSidestep);
      if (cost < leastCost && isFree(step)) {
        leastCost = cost;
        best = step;
      }
    }
  }
  return best;
}

void ScreenPin::PointAt(Vec2 screenPoint) {
  const Vec2 place = GetEntity().LocalToWorld().Inverse().Point(screenPoint);
  const float stretch = std::max(0.0F, Get<RectTransform>().Size().x / 2 - _pointerReach.x);
  const Vec2 hub(std::clamp(place.x, -stretch, stretch), 0);
  // Measured in reaches, the pointers' way round the hub is the unit circle.
  const Vec2 away = (place - hub) / _pointerReach;
  for (Entity* pointer : _pointers) {
    pointer->SetActive(Length(away) > 1);
    pointer->SetLocalPosition(hub + Normalized(away) * _pointerReach);
    pointer->SetLocalRotation(Rotation(AngleOf(place - hub)));
  }
}

}  // namespace bk
