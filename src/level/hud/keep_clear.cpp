/*
 * Works out which screen rectangles a marker must step aside for. Enabled instances stand in one
 * shared list, and both public queries walk it through `Those` with a different test of priority.
 * What passes is measured afresh by `ScreenBounds`, so an answer holds only for the positions and
 * the camera of that moment.
 */
#include "level/hud/keep_clear.h"

#include <optional>

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace bk {

REGISTER_TYPE(KeepClear)

Rect KeepClear::ScreenBounds() const {
  const Camera& camera = *Camera::Main();
  const auto* rect = Find<RectTransform>();
  if (!rect) {
    const Rect standing = StandingBounds();
    return {camera.WorldToScreen(standing.min), camera.WorldToScreen(standing.max)};
  }
  const Rect drawn = _inset.Shrink(rect->LocalRect());
  // Needs a canvas above the rectangle. On a screen-space one the corners are pixels already.
  const bool onScreenCanvas = FindInParents<Canvas>()->IsScreenSpace();
  const auto toScreen = [&](Vec2 corner) {
    const Vec2 point = GetEntity().LocalToWorld().Point(corner);
    return onScreenCanvas ? point : camera.WorldToScreen(point);
  };
  return {toScreen(drawn.min), toScreen(drawn.max)};
}

Rect KeepClear::StandingBounds() const {
  std::optional<Rect> bounds;
  GetEntity().ForEachInTree(
      [&bounds](const Entity& entity) {
        const auto* sprite = entity.Find<Sprite>();
        if (!sprite || !sprite->IsRunning() || sprite->GetSortingLayer() != SortingLayer::Default ||
            !sprite->GetSprite() || sprite->Alpha() <= 0) {
          return;
        }
        const Rect picture = sprite->RestingBounds();
        bounds = bounds ? bounds->Union(picture) : picture;
      },
      Hidden::Skip);
  // Until it has a picture, it only holds its place.
  return bounds.value_or(Rect::Around(Position(), Vec2(0)));
}

std::vector<Rect> KeepClear::ThoseAhead() const {
  return Those([this](Priority other, bool first) { return other > _priority || (first && other == _priority); });
}

std::vector<Rect> KeepClear::ThoseItMustKeepOff() const {
  return Those([this](Priority other, bool first) {
    // A wave marker thus has a building in `ThoseAhead` but not here.
    return other != Priority::World && (other > _priority || (first && other == _priority));
  });
}

std::vector<Rect> KeepClear::Those(const std::function<bool(Priority, bool)>& pass) const {
  std::vector<Rect> those;
  bool older = true;
  for (const KeepClear* other : _shown) {
    older = older && other != this;
    // Age counts only between two that are alike in keeping to an edge. Of two with equal priority
    // exactly one goes first, so they never both yield to each other.
    const bool first = other->_keptToAnEdge != _keptToAnEdge ? other->_keptToAnEdge : older;
    if (other != this && pass(other->_priority, first)) those.push_back(other->ScreenBounds());
  }
  return those;
}

}  // namespace bk
