#pragma once

#include <string>
#include <vector>

#include "combat/buildings/building.h"
#include "combat/units/unit.h"
#include "common/headless_game.h"
#include "engine/base/random.h"

namespace bk {

/// A night that never ends, in the real game: four enemies of mixed kinds to each troop, around a town with 20 towers
/// and a hero in tier-6 gear. Whoever dies is replaced. The hero and the buildings are healed, so that they fight
/// throughout, and a building falls only when it is told to.
class Horde : public Object {
 public:
  struct Census {
    int units = 0;
    /// Those with a target within reach.
    int fighting = 0;
    int deaths = 0;
    int fallenBuildings = 0;
  };

  /// Takes a game that has just been launched to the end of the dusk.
  Horde(HeadlessGame& game, int units);

  /// Sends in reinforcements and runs a frame that is one physics step long.
  void Step();
  /// Brings down one of the 18 houses, markets and walls, if any still stands.
  void FellBuilding();
  Census TakeCensus() const;

 private:
  void OpenLevel();
  void BuildTown();
  void AddEnemy();
  void AddTroop();
  /// A random point between two distances from the town hall.
  Vec2 PointOnRing(float nearest, float farthest);

  HeadlessGame& _game;
  std::size_t _troopCount;
  std::size_t _enemyCount;
  RandomStream _dice;
  std::vector<Ref<Unit>> _enemies;
  std::vector<Ref<Unit>> _troops;
  std::vector<Ref<HealthSystem>> _healed;
  std::vector<Ref<Building>> _lesserBuildings;
  int _deaths = 0;
};

}  // namespace bk
