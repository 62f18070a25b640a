#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/input/input.h"

namespace bk {

class HeadlessGame;

/// Paws at the game with several fingers at once, never waiting for it. It favours what can be pressed, and of that
/// what it has pressed least.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : _random(seed) {}

  /// Ends with its fingers lifted and the window in a shape that the game is made for.
  void Play(
      HeadlessGame& game, int frames, const std::function<void()>& afterFrame = [] {});

  /// The scenes and phases that it has played in, and the controls that it has pressed.
  std::string Reached() const;
  /// What it did last, for a failure's message.
  std::string Trail() const;

 private:
  struct Touch {
    FingerId finger;
    Vec2 point;
    Vec2 perFrame;
    int framesLeft;
  };

  void Act();
  void PressControls(int count, int frames);
  void TapWorldThing();
  void Type();
  void Resize(bool toAnyShape);
  void Press(Vec2 point, int frames, Vec2 perFrame = Vec2(0));
  void MoveFingers();

  int Below(int count) { return static_cast<int>(_random.Index(count)); }
  Vec2 Anywhere();
  void Note(std::string deed);

  RandomStream _random;
  std::vector<Touch> _touches;
  FingerId _nextFinger = 1000;
  Vec2 _lastPoint{0};
  std::map<std::string, int> _presses;
  std::map<std::string, std::set<std::string_view>> _phasesByScene;
  std::deque<std::string> _trail;
};

}  // namespace bk
