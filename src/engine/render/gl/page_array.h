#pragma once

#include <span>
#include <vector>

#include "engine/render/atlas_page.h"
#include "engine/render/gl/objects.h"

namespace bk::gl {

/// Atlas pages of one size as the layers of one texture, so that a draw call can use them all. A page is loaded when it
/// is first drawn, over the one that has gone unused for longest.
class PageArray {
 public:
  PageArray(glm::ivec2 size, std::size_t capacity);

  std::size_t Capacity() const { return _layers.size(); }
  std::size_t Bytes() const;

  /// Makes all of these present, and up to date. There must be room for them.
  void Hold(std::span<const AtlasPage* const> pages);
  /// Of a page that is held.
  int LayerOf(const AtlasPage* page) const;
  void Bind() const;

 private:
  struct Layer {
    Ref<const AtlasPage> page;
    int revision = 0;
    long lastUse = 0;
  };

  void Upload(int layer, const AtlasPage& page, AtlasPage::Rows rows) const;

  glm::ivec2 _size;
  std::vector<Layer> _layers;
  long _uses = 0;
  Texture _colors;
  Texture _glow;
};

}  // namespace bk::gl
