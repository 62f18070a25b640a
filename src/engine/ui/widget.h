#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace bk {

class DrawList;
struct Brush;

/// Base of what lives on a canvas. Content needn't write the `RectTransform` of an object that has one of these.
class Widget : public Component {
 public:
  using Companion = RectTransform;

  RectTransform& GetRectTransform() const;

  // The canvas's side. Rays and drawing reach only running widgets.

  /// The size that it would like, if it has a wish, given the width that it has, if it has one.
  virtual std::optional<Vec2> NaturalSize(std::optional<float> /*width*/) const { return std::nullopt; }
  /// Whether a rectangle with neither anchor nor size takes the natural size, rather than filling its parent.
  virtual bool KeepsNaturalSize() const { return false; }
  /// Whether its natural size gives way to that of another widget on its object.
  virtual bool IsBackground() const { return false; }
  virtual void BeforeChildrenLayout() {}
  virtual void FitToChildren() {}
  virtual void AfterChildrenLayout() {}

  /// Whether a ray stops on its rectangle.
  virtual bool CatchesRays() const { return false; }
  /// Whether a ray at this world point can reach its object and those below.
  virtual bool AdmitsRay(Vec2 /*point*/) const { return true; }

  /// Changes how its object and those below are drawn.
  virtual void AdjustBrush(Brush& /*brush*/) const {}
  virtual void Draw(DrawList& /*list*/, const Brush& /*brush*/) const {}

 protected:
  int CreationOrder() const override { return kEngineOrder; }

 private:
  mutable Ref<RectTransform> _rectTransform;

  AUTHORED(Widget, Component)
};

/// Visits the running widgets of one object.
template <class Visitor>
void ForEachWidget(const Entity& entity, Visitor visit) {
  for (std::size_t i = 0; i < entity.Components().size(); ++i) {
    if (auto* widget = As<Widget>(entity.Components()[i].get()); widget && widget->IsRunning()) visit(*widget);
  }
}

}  // namespace bk
