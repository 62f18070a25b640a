#pragma once

#include "common/bot/island.h"
#include "engine/scene/entity.h"

namespace bk {

class Enemy;
class Player;

namespace bot {

class Driver;

/// The hero's part in one night. He knows the enemies on screen, the markers and the town hall's alert.
class Rider {
 public:
  explicit Rider(Driver& driver);

  /// Presses what is due, and gives the direction to ride in, or zero.
  Vec2 React();

 private:
  Vec2 Engage(const Enemy& target, const std::vector<Enemy*>& seen);
  /// With nobody to fight: the front of each group as it arrives, and then a round of the town for stragglers.
  Vec2 Patrol();
  /// A round has found nobody, so he follows each road out: catapults can trade blows with fresh troops for ever.
  bool IsHunting() const { return _patrolled >= _threats.size(); }
  Vec2 RideTo(Vec2 place, float near) const;
  Vec2 BackAwayFrom(Vec2 danger) const;

  Driver& _driver;
  Player& _hero;
  Island _island;
  /// In order of arrival.
  std::vector<Threat> _threats;
  std::size_t _patrolled = 0;
  double _dusk;
  bool _isRecovering = false;
  Ref<Entity> _specialButton;
  Ref<Entity> _switchButton;
  Ref<Entity> _alert;
};

}  // namespace bot
}  // namespace bk
