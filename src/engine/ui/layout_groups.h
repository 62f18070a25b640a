#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace bk {

/// Places its shown children in sibling order, without the doomed and those whose rectangle says `ignoreLayout`.
class LayoutGroup : public Widget {
 public:
  void FitToChildren() override { GetRectTransform().Refresh(); }

 protected:
  std::vector<RectTransform*> Members() const;
  /// Its rectangle within the padding, measured from its upper left corner.
  Rect Room() const;
  /// The upper left corner of a block of this size, aligned in the room.
  Vec2 BlockCorner(Vec2 size) const;

  Vec2 _spacing{0};
  Insets _padding;
  RelativePoint _align;

  AUTHORED(LayoutGroup, Widget, _spacing, _padding, _align)
};

/// A row or a column of children at their own sizes.
class LineLayout : public LayoutGroup {
 public:
  std::optional<Vec2> NaturalSize(std::optional<float> width) const override;
  void BeforeChildrenLayout() override;
  void AfterChildrenLayout() override;

 private:
  virtual int Axis() const = 0;
  Vec2 BlockSize(const std::vector<RectTransform*>& members) const;

  /// Gives each child the group's whole breadth.
  bool _stretch = false;
  /// Shares the group's length equally among the children.
  bool _share = false;
  /// The first child goes last: at the right, or at the bottom.
  bool _reverse = false;

  AUTHORED(LineLayout, LayoutGroup, _stretch, _share, _reverse)
};

class HorizontalLayout final : public LineLayout {
  int Axis() const override { return 0; }

  AUTHORED(HorizontalLayout, LineLayout)
};

class VerticalLayout final : public LineLayout {
  int Axis() const override { return 1; }

  AUTHORED(VerticalLayout, LineLayout)
};

/// Rows of equal cells, filled from the upper left.
class GridLayout final : public LayoutGroup {
 public:
  std::optional<Vec2> NaturalSize(std::optional<float> width) const override;
  void BeforeChildrenLayout() override;
  void AfterChildrenLayout() override;

 private:
  int Columns(std::optional<float> width, int count) const;
  Vec2 BlockSize(int columns, int count) const;

  Vec2 _cell{48};
  /// At 0, as many as fit.
  int _columns = 0;

  AUTHORED(GridLayout, LayoutGroup, _cell, _columns)
};

/// Sizes its rectangle to its text, picture or layout group, even where a size is authored or the anchors stretch.
class ContentFitter final : public Widget {
 public:
  void FitToChildren() override;

 private:
  bool _width = false;
  bool _height = false;
  Vec2 _min{0};

  AUTHORED(ContentFitter, Widget, _width, _height, _min)
};

}  // namespace bk
