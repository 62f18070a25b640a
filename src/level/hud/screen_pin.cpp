#include "level/hud/screen_pin.h"

#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/ui/rect_transform.h"

namespace bk {

void PinToScreen(RectTransform& marker, Vec2 worldPoint) {
  const Vec2 margin = marker.WorldBounds().Size();
  const Vec2 point = Camera::Main()->WorldToScreen(worldPoint);
  marker.GetEntity().SetPosition(glm::max(glm::min(point, Screen::Size() - margin), margin));
}

}  // namespace bk
