#pragma once

#include "engine/animation/tween.h"
#include "level/camera/draggable_camera.h"

namespace bk {

class BuildSpot;
class LevelOutlineCreator;

/// The level's camera: dragged by day, on the hero's heels at night, and never beyond the level's outline.
class CameraController final : public DraggableCamera, public Singleton<CameraController> {
 public:
  /// Takes over from a move or a glide that is still under way.
  Tween MoveToPositionTween(Vec2 position, float seconds, Ease ease = Ease::InOutCubic);
  /// Where a view of that size looks at the town hall from by day: as near it as the bounds allow with the whole hall
  /// in sight, but with no sign under Start Night, where a tap would start the night instead, nor the middle of
  /// anything that a building may grow into, and with as little of the rest there as is worth the way.
  Vec2 DayViewOf(const BuildSpot& townHall, float size) const;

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
