#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace bk {

class AtlasPage;
class Binder;
class Node;

/// The borders of a nine-slice picture, which keep their size when it is stretched.
struct Slices {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Slices&) const = default;
};

/// A handle to one drawing of content/art, or to none. In content it is the drawing's path without ".svg". It needs no
/// window. Its measures are in pixels of art, from the lower left of the drawing's canvas.
class Picture {
 public:
  static constexpr float kPixelsPerWorldUnit = 64;

  struct Data {
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0};
    Slices slices;
    /// The part of the canvas that isn't blank, as shares of the canvas.
    Rect inked;
    const AtlasPage* page = nullptr;
    /// Where on the page the lower left (`min`) and upper right (`max`) corners of the inked part lie.
    Rect uv;
  };

  Picture() = default;

  /// None when there is no such drawing.
  static Picture Find(std::string_view name);
  static Picture FromContent(const Node& node, Binder& binder);

  explicit operator bool() const { return _data != &kNone; }
  bool operator==(const Picture&) const = default;

  const std::string& Name() const { return _data->name; }
  Vec2 Size() const { return _data->size; }
  Vec2 Pivot() const { return _data->pivot; }
  const Slices& GetSlices() const { return _data->slices; }
  bool IsSliced() const { return _data->slices != Slices(); }
  /// Its canvas in world units, with the pivot at the origin.
  Rect WorldRect() const { return {-Pivot() / kPixelsPerWorldUnit, (Size() - Pivot()) / kPixelsPerWorldUnit}; }
  const Data& GetData() const { return *_data; }

 private:
  static const Data kNone;

  const Data* _data = &kNone;
};

}  // namespace bk
