#pragma once

#include "engine/animation/tween.h"
#include "level/camera/draggable_camera.h"

namespace bk {

class LevelOutlineCreator;

/// The level's camera: dragged by day, on the hero's heels at night, and never beyond the level's outline.
class CameraController final : public DraggableCamera, public Singleton<CameraController> {
 public:
  /// Takes over from a move or a glide that is still under way.
  Tween MoveToPositionTween(Vec2 position, float seconds, Ease ease = Ease::InOutCubic);

 private:
  Rect ViewableArea() const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<LevelOutlineCreator> _levelOutlineCreator;
  Tween _move;

  AUTHORED(CameraController, DraggableCamera, _levelOutlineCreator)
};

}  // namespace bk
