#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/pointers.h"

namespace bk {

class Entity;

/// The live canvases that take touches, and what all canvases share.
class Canvases : public Service<Canvases> {
 public:
  /// The objects that catch a ray at a screen point, frontmost first, as they lie right now. Those of a screen canvas
  /// start on the layer "UI" unless they name another.
  static std::vector<Entity*> Raycast(Vec2 point);
  /// The same without laying the canvases out first, for one who casts many rays.
  static std::vector<Entity*> RaycastAsLaidOut(Vec2 point);
  /// Runs in every frame before its "end of frame" waits resume.
  static void UpdateLayout();

 private:
  friend class Canvas;

  Font _font;
  GlyphAtlas _glyphs;
  Pointers _pointers;
  std::vector<Canvas*> _interactive;
};

}  // namespace bk
