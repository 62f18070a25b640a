#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace bk {

class Control;
class Entity;
class Text;

/// What a player can see and reach right now.
class Sight {
 public:
  /// The shown objects whose path ends in the last of these names and has the others before it, in tree order.
  static std::vector<Entity*> FindAll(std::string_view names);
  /// The first of them, or with "Name#2" the second; none if there is none.
  static Entity* Find(std::string_view names);

  /// The screen point at which a finger would touch it; none if that is off screen, covered or switched off.
  static std::optional<Vec2> Reach(Entity& entity);
  /// Empty if it is within reach.
  static std::string WhyOutOfReach(Entity& entity);
  static std::vector<Control*> ReachableControls();

  static std::vector<Text*> Texts();
  /// Those that don't fit their boxes: the path of each, and what it says.
  static std::vector<std::string> OverflowingTexts();
  /// The shown texts at or below it, each in quotes.
  static std::string Read(Entity& entity);
};

}  // namespace bk
