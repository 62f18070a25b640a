#pragma once

#include "engine/base/color.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace bk {

/// An upright orthographic view of the world, centred on its object.
class Camera final : public Component {
 public:
  /// The live camera that was enabled last, or none.
  static Camera* Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  float Aspect() const { return Screen::Aspect(); }
  Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * _orthographicSize); }
  Rect View() const { return Rect::Around(Position(), ViewSize()); }
  Color Background() const { return _background; }

  Vec2 ScreenToWorld(Vec2 point) const { return Position() + (point / Screen::Size() - 0.5F) * ViewSize(); }
  Vec2 WorldToScreen(Vec2 point) const { return ((point - Position()) / ViewSize() + 0.5F) * Screen::Size(); }

 private:
  int CreationOrder() const override { return kEngineOrder; }
  void OnEnable() override;
  void OnDisable() override;

  float _orthographicSize = 5;
  Color _background{0.07F, 0.06F, 0.22F};

  AUTHORED(Camera, Component, _orthographicSize, _background)
};

}  // namespace bk
