#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <variant>

namespace bk::platform {

/// A finger on the screen. The mouse is one finger while its left button is held.
struct FingerEvent {
  enum class Phase { Down, Move, Up };
  static constexpr std::int64_t kMouse = -1;

  Phase phase = Phase::Down;
  std::int64_t finger = kMouse;
  glm::vec2 position{};  ///< Pixels from the lower left corner.
};

/// Typed text, as UTF-8. Arrives only while text entry is on.
struct TextEvent {
  std::string text;
};

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Space };

/// A press, or a repeat, of a key that the game knows.
struct KeyEvent {
  Key key = Key::Enter;
};

/// The player closed the window, or the system asked the program to end.
struct QuitEvent {};

using WindowEvent = std::variant<FingerEvent, TextEvent, KeyEvent, QuitEvent>;

}  // namespace bk::platform
