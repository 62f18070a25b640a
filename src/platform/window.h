#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_event.h"

namespace bk::platform {

struct WindowOptions {
  std::string title = "Brightkeep";
  glm::ivec2 size{1280, 720};
  bool offscreen = false;  ///< Draws as usual, but needs no display and shows nothing.
};

/// A resizable window. Its OpenGL ES 3.0 context is current for as long as it lives; draw to framebuffer 0, which has
/// 8 bits a channel and a stencil buffer.
class Window {
 public:
  /// Throws StartupError when there is no display or no usable OpenGL ES.
  explicit Window(WindowOptions options);
  ~Window();

  /// The size of the framebuffer, in pixels. It can differ from one frame to the next.
  glm::ivec2 Size() const;
  /// Textures and other GL objects are kept.
  void Resize(glm::ivec2 size);

  /// What has happened since the last call, in order.
  std::vector<WindowEvent> PollEvents();
  /// Shows what was drawn, in step with the display where the driver allows.
  void Present();
  /// Writes what has been drawn since the last Present as a PNG file.
  [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file) const;

  void SetIcon(const std::filesystem::path& image);
  /// Turns text events on or off; on a phone it also shows or hides the keyboard.
  void SetTextEntry(bool on);
  void KeepScreenAwake();

 private:
  struct Native;
  std::unique_ptr<Native> _native;
};

}  // namespace bk::platform
