#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace bk {

/// What a crowd costs with no game around it: bare circles that press onto a box and look about them twice a second.
class Floor {
 public:
  explicit Floor(int circles);

  void Step();

 private:
  b2World _world{b2Vec2_zero};
  std::vector<b2Body*> _circles;
  std::size_t _steps = 0;
};

}  // namespace bk
