#include "level/hud/keep_clear.h"

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace bk {

REGISTER_TYPE(KeepClear)

Rect KeepClear::ScreenBounds() const {
  const Rect drawn = _inset.Shrink(Get<RectTransform>().LocalRect());
  const bool onScreenCanvas = FindInParents<Canvas>()->IsScreenSpace();
  const auto toScreen = [&](Vec2 corner) {
    const Vec2 point = GetEntity().LocalToWorld().Point(corner);
    return onScreenCanvas ? point : Camera::Main()->WorldToScreen(point);
  };
  return {toScreen(drawn.min), toScreen(drawn.max)};
}

std::vector<Rect> KeepClear::ThoseAhead() const {
  std::vector<Rect> ahead;
  bool older = true;
  for (const KeepClear* other : _shown) {
    older = older && other != this;
    if (other->_priority > _priority || (older && other->_priority == _priority)) {
      ahead.push_back(other->ScreenBounds());
    }
  }
  return ahead;
}

}  // namespace bk
