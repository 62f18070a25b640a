#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/render/frame.h"

namespace bk {

class Camera;
class Drawable;

class Volume;
namespace gl {
class FramePainter;
}

struct FrameStatistics {
  int drawCalls = 0;
  std::size_t triangles = 0;
  /// Culling, sorting and batching, without the driver.
  double buildSeconds = 0;
  std::size_t textureBytes = 0;
};

/// Knows what is live to be drawn, and turns it into frames. Only `Draw` needs a window.
class Renderer : public Service<Renderer> {
 public:
  Renderer();
  ~Renderer();

  /// Culls, sorts and batches what the main camera and the screen show now.
  const Frame& BuildFrame();
  /// Builds a frame and paints it on the current window, which must outlive the renderer from then on.
  void Draw();
  /// Of the last frame; the textures are those of the last one painted.
  const FrameStatistics& Statistics() const { return _statistics; }

 private:
  friend class Camera;
  friend class Drawable;
  friend class Volume;

  struct Entry;

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  std::vector<Drawable*> _drawables;
  std::vector<Camera*> _cameras;
  std::vector<Volume*> _volumes;
  std::vector<Entry> _entries;
  Frame _frame;
  FrameStatistics _statistics;
  std::unique_ptr<gl::FramePainter> _painter;
};

}  // namespace bk
