#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace bk {

/// The size of the screen in pixels, with or without a window.
class Screen : public Service<Screen> {
 public:
  explicit Screen(glm::ivec2 size = {1280, 720}) : _size(size) {}

  static Vec2 Size() { return Instance()._size; }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static float Aspect() { return Width() / Height(); }
  static void SetSize(glm::ivec2 size) { Instance()._size = glm::max(size, 1); }

 private:
  glm::ivec2 _size;
};

}  // namespace bk
