#pragma once

#include "level/camera/draggable_camera.h"

namespace bk {

/// Lets a finger pan the town map.
class MainMenuCameraController final : public DraggableCamera {
 public:
  /// The area to show; the view never goes beyond it.
  void UpdateBounds(const Rect& area) { _area = area; }

 private:
  Rect ViewableArea() const override { return _area; }
  void OnFrame() override { Glide(); }

  Rect _area;

  AUTHORED(MainMenuCameraController, DraggableCamera)
};

}  // namespace bk
