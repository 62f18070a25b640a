#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "common/hands.h"

namespace bk {

class Entity;
class HeadlessGame;

namespace bot {

/// The game didn't answer as it would have to for a player to get on.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// All that the bot can do to the game: touch the screen, and wait. It keeps nothing, so one can be made at any time.
class Driver {
 public:
  /// A slow phone's, which takes half the work of a fast one's.
  static constexpr double kFrame = 1.0 / 30;

  explicit Driver(HeadlessGame& game);

  Hands& GetHands() { return _hands; }
  void Pause(double seconds);
  /// Throws `Stuck` if it doesn't come true. The condition may tap.
  void Await(std::string_view what, const std::function<bool()>& condition);

  /// False if no such control is within reach.
  bool TryTap(Entity* control);
  bool TryTap(std::string_view name);
  /// These wait for it, and scroll the list that it is in.
  void Tap(Entity& control);
  void Tap(std::string_view name);

  /// By so many pixels, from a point that the interface leaves free.
  void DragView(Vec2 by);
  /// Drags the view until the point of the world is well inside it, or as near as the view goes.
  void LookAt(Vec2 place);
  /// Taps the world at the first of these points that the interface leaves free; false if it covers them all.
  bool TapWorld(const std::vector<Vec2>& places);

 private:
  bool ScrollAndTap(Entity* control);
  /// A drag that comes to rest before the finger lifts, so that nothing glides on.
  void Pull(Vec2 from, Vec2 by);

  HeadlessGame& _game;
  Hands _hands;
};

/// Points spread over an area, its middle first.
std::vector<Vec2> PointsOver(const Rect& area);

}  // namespace bot
}  // namespace bk
