#pragma once

#include <string>
#include <vector>

#include "combat/buildings/building.h"
#include "combat/enemies/enemy.h"
#include "combat/health/health_system.h"
#include "combat/hero/player.h"
#include "level/building/build_spot.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "support/game_fixture.h"

namespace bk {

class BaseLevelData;

struct GearChoice {
  /// Under data/gear.
  std::string name;
  int tier = 1;
};

/// What a test wants of its level. The texts are those of a level file (docs/adding-content.md).
struct LevelSetup {
  /// Put on over the default gear.
  std::vector<GearChoice> gear = {};
  /// `W` is on the road west of the town hall and `N` in the sky. `Z` is on a far islet, so that its one marcher
  /// keeps a night going without ever joining in.
  std::vector<std::string> nights = {"Z: marcher", "Z: marcher", "Z: marcher"};
  std::vector<int> drawNights = {};
  int money = 100;
  bool buildTownHall = true;
  /// In place of the standard island, whose town hall is at the origin with one spot of every kind around it.
  std::string rows = {};
  /// More fields for the `LevelManager`, such as "testData: {isGoldRush: true}".
  std::string managerFields = {};
  /// The data that it is played as. By default the second level of the campaign, with the player having reached it.
  BaseLevelData* level = nullptr;
};

/// A small level made of the real content, HUD and all.
///
///     StartLevel({.gear = {{"flame-blade", 2}}});
///     Build("tower");
///     StartNight();
///     Enemy& enemy = SpawnEnemy("marcher", Hero().Position() + Vec2(1, 0));
///     RunFor(2);
///     WinNight();
class LevelFixture : public GameFixture {
 protected:
  /// Boots a new player's game, whose state a test may change before it starts its level.
  void SetUp() override { BootToEmptyScene(); }

  /// Ends by day, or with the first perk draw open.
  void StartLevel(const LevelSetup& setup = {});
  /// Opens the same level again from its saved session.
  void ResumeLevel();

  static LevelManager& Level() { return LevelManager::Instance(); }
  static WaveManager& Waves() { return WaveManager::Instance(); }
  static Player& Hero() { return Level().GetPlayer(); }

  /// The first spot for a kind under data/buildings.
  static BuildSpot& Spot(const std::string& kind);
  /// Builds or upgrades on that spot, free of charge.
  Building& Build(const std::string& kind, int option = 0);

  /// Ends when the camera has reached the hero.
  void StartNight();
  /// A kind under data/enemies. At night it counts towards the win. It has had its first frame.
  Enemy& SpawnEnemy(const std::string& kind, Vec2 position);
  /// Kills every enemy as it comes. Ends with the day back, a perk draw open or the level won.
  void WinNight();
  /// Fells the town hall.
  static void LoseLevel();
  static void Kill(HealthSystem& health);
  static float Lost(const HealthSystem& health) { return health.MaxHealth() - health.CurrentHealth(); }

 private:
  int _levelsMade = 0;
};

}  // namespace bk
