#pragma once

#include <functional>
#include <map>

#include "engine/input/input.h"

namespace bk {

/// A player's fingers. Each gesture goes in through the input queue and takes the frames that it needs.
class Hands {
 public:
  /// `frame` runs one frame of the game.
  explicit Hands(std::function<void()> frame) : _frame(std::move(frame)) {}

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames);

  void Down(FingerId finger, Vec2 point);
  void Move(FingerId finger, Vec2 point);
  void Up(FingerId finger);
  bool IsDown(FingerId finger) const { return _fingers.contains(finger); }

  void Type(const std::string& text);
  void Press(Key key);

 private:
  void Send(platform::WindowEvent event);

  std::function<void()> _frame;
  std::map<FingerId, Vec2> _fingers;
};

}  // namespace bk
