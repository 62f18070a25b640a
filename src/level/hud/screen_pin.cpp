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
  const ScreenPin* self = this;
  PinTo(worldPoint, {&self, 1});
}

void ScreenPin::PinTo(Vec2 worldPoint, std::span<const ScreenPin* const> row, std::span<const Rect> keepOff) {
  const Vec2 screen = Screen::Size();
  const Vec2 margin = Size();
  const Vec2 point = Camera::Main()->WorldToScreen(worldPoint);
  const Vec2 home = glm::clamp(point, margin, screen - margin);
  const Vec2 place = PlaceInRow(point, row);
  GetEntity().SetPosition(place);

  // Stepping aside, it stays on the screen with its pointers, and so does a row that is too long for the margins.
  const Vec2 room = Room();
  const Rect onScreen{glm::min(room, place), glm::max(screen - room, place)};
  // For a point beyond an edge, it keeps near that edge, along which its row stands, so as not to seem to stand for
  // what lies nearer.
  const auto nearTheEdge = [&](int across) {
    Rect band = onScreen;
    const float depth = _edgeDepth * Canvas::ScreenScale();
    if (point[across] < 0) {
      band.max[across] = std::max(band.min[across], std::max(depth, home[across]));
    } else {
      band.min[across] = std::min(band.max[across], std::min(screen[across] - depth, home[across]));
    }
    return band;
  };
  Rect limits = onScreen;
  const Vec2 beyond = glm::max(glm::max(-point, point - screen), Vec2(0));
  const int across = beyond.x > beyond.y ? 0 : 1;
  if (beyond != Vec2(0)) limits = nearTheEdge(across);
  const Vec2 reach(_reach * Canvas::ScreenScale());
  const Rect reachable{glm::max(limits.min, place - reach) - place, glm::min(limits.max, place + reach) - place};
  const bool keptToAnEdge = beyond != Vec2(0);
  KeepClear& keepClear = Get<KeepClear>();
  keepClear.SetKeptToAnEdge(keptToAnEdge);
  std::vector<Rect> ahead = keepClear.ThoseAhead();
  std::vector<Rect> mustKeepOff = keepClear.ThoseItMustKeepOff();
  ahead.insert(ahead.end(), keepOff.begin(), keepOff.end());
  mustKeepOff.insert(mustKeepOff.end(), keepOff.begin(), keepOff.end());
  std::optional<Vec2> sidestep = FindSidestep(reachable, ahead);
  // With no room near its place, it may lie over the world, and lets the taps through to it.
  if (auto* group = Find<CanvasGroup>()) group->SetBlocksRaycasts(sidestep.has_value());
  for (const Rect& allowed : {reachable, Rect{limits.min - place, limits.max - place}}) {
    if (!sidestep) sidestep = FindSidestep(allowed, mustKeepOff);
  }
  // Beyond a corner, it may stand by the other edge instead, where its pointer points through that.
  if (!sidestep && keptToAnEdge && beyond[1 - across] > 0) {
    const int other = 1 - across;
    const Rect band = nearTheEdge(other);
    sidestep = FindSidestep({band.min - place, band.max - place}, mustKeepOff);
    const Vec2 at = place + sidestep.value_or(Vec2(0));
    // How far in it stands from the edges that the point lies beyond. The way to the point goes out through the one
    // that it reaches after the smaller share of the way.
    Vec2 in;
    for (const int axis : {0, 1}) in[axis] = point[axis] < 0 ? at[axis] : screen[axis] - at[axis];
    if (sidestep && in[other] * beyond[across] < in[across] * beyond[other]) {
      limits = band;
    } else {
      sidestep.reset();
    }
  }
  // Only where the whole edge is taken does it leave it.
  if (!sidestep && keptToAnEdge) {
    sidestep = FindSidestep({onScreen.min - place, onScreen.max - place}, mustKeepOff);
    if (sidestep) limits = onScreen;
  }
  _wantedSidestep = sidestep.value_or(Vec2(0));
  const Vec2 wanted = place + _wantedSidestep - home;
  const float stride = _sidestepSpeed * Canvas::ScreenScale() * Time::RealDelta();
  // From where it is shown, which a change of view or of limits may have moved.
  const Vec2 shown = glm::clamp(home + _offset.value_or(wanted), limits.min, limits.max);
  _offset = MoveTowards(shown - home, wanted, stride);
  GetEntity().SetPosition(glm::clamp(home + *_offset, limits.min, limits.max));
  PointAt(Camera::Main()->WorldToScreen(worldPoint + _placeOffset));
}

void ScreenPin::BringToFront() {
  int front = 0;
  for (const auto& sibling : GetEntity().Parent()->Children()) {
    if (sibling->Find<ScreenPin>()) front = sibling->SiblingIndex();
  }
  GetEntity().SetSiblingIndex(front);
}

Vec2 ScreenPin::Size() const { return Get<RectTransform>().WorldBounds().Size(); }

Vec2 ScreenPin::Room() const {
  const Vec2 half = Get<RectTransform>().Size() / 2.0F;
  Vec2 room = half;
  // A pointer goes round the hub, which slides along the middle of a wide marker, and may be turned any way.
  for (const Entity* pointer : _pointers) {
    const float pointerHalf = Length(pointer->Get<RectTransform>().Size()) / 2;
    room = glm::max(room, Vec2(std::max(half.x, _pointerReach.x), _pointerReach.y) + pointerHalf);
  }
  return room * Canvas::ScreenScale();
}

Vec2 ScreenPin::PlaceInRow(Vec2 screenPoint, std::span<const ScreenPin* const> row) const {
  const Vec2 screen = Screen::Size();
  const Vec2 beyond = glm::max(glm::max(-screenPoint, screenPoint - screen), Vec2(0));
  const int along = beyond.x > beyond.y ? 1 : 0;
  const float gap = _rowGap * Canvas::ScreenScale();
  float length = -gap;
  for (const ScreenPin* pin : row) length += pin->Size()[along] + gap;

  float start = screenPoint[along] - length / 2;
  float centre = screenPoint[along];
  // How far the row may slide along without taking any of its markers nearer to an edge than its size.
  float leastSlide = -kInfinity;
  float mostSlide = kInfinity;
  for (const ScreenPin* pin : row) {
    const float size = pin->Size()[along];
    const float middle = start + size / 2;
    if (pin == this) centre = middle;
    leastSlide = std::max(leastSlide, size - middle);
    mostSlide = std::min(mostSlide, screen[along] - size - middle);
    start += size + gap;
  }
  const float slide = leastSlide <= mostSlide ? std::clamp(0.0F, leastSlide, mostSlide) : (leastSlide + mostSlide) / 2;
  Vec2 place = glm::clamp(screenPoint, Size(), screen - Size());
  place[along] = centre + slide;
  return place;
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
