/*
 * Writes a level file from a test's setup, provides it as content under a new name and loads it
 * the way the game loads its own levels. The other methods then act on the running level through
 * its managers, so `StartLevel` has to come first. Waiting is done by running frames until a
 * condition holds or a time limit fails the test.
 */
#include "support/level_fixture.h"

#include <fmt/format.h>

#include <sstream>

#include "combat/buildings/town_hall.h"
#include "combat/enemies/enemy_unit_data.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "level/hud/level_manager_ui.h"

namespace bk {
namespace {

constexpr const char* kStandardIsland = R"(
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~N~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~.......h...g.......m....f.....~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~.........t....kk.....b....a...~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~.=W===|=======................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~...
~~~~~~~~~~~~~~~~.........................x....~~~~~~~~~~~~~.Z.
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~...
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~..............................~~~~~~~~~~~~~~~~)";

/// With no scattered decor, so that no tree stands in a test's way.
constexpr const char* kLevelFile = R"(
base: level/grass
children:
  Level:
    LevelManager: {{money: {}, waveIndexesToDrawPerks: [{}], {}}}
    LevelLayout:
      scatter: ~
      rows: |{}
      nights: [{{{}}}]
)";

constexpr double kLongestNight = 300;

// Reading with `>>` drops the line break that opens the map and any blank lines, so a row can't
// hold spaces. The eight spaces put the rows deeper than their `rows` key, as a YAML block needs.
std::string Indented(const std::string& rows) {
  std::string block;
  std::istringstream lines(rows);
  for (std::string line; lines >> line;) block += "\n        " + line;
  return block;
}

}  // namespace

void LevelFixture::StartLevel(const LevelSetup& setup) {
  for (const auto& [name, tier] : setup.gear) Game().EquipGear(Own(name, tier));
  // A new player hasn't reached the second level, which is the one played by default. Progress
  // beyond the tutorial is left as the test has set it.
  if (!setup.level && !Game().IsLevelTutorialCompleted()) Game().SetLevelReachedIndex(1);

  // The count goes up with each start, so a second level in the same test is "levels/test-2" and
  // doesn't share a path with the first.
  const std::string scene = fmt::format("levels/test-{}", ++_levelsMade);
  // The separator closes one night and opens the next: "Z: marcher" twice gives `[{Z: marcher},
  // {Z: marcher}]`.
  Content::Instance().Provide(
      scene + ".yaml",
      fmt::format(kLevelFile, setup.money, fmt::join(setup.drawNights, ", "), setup.managerFields,
                  Indented(setup.rows.empty() ? kStandardIsland : setup.rows), fmt::join(setup.nights, "}, {")));
  BaseLevelData& level = setup.level ? *setup.level : *Game().ReleasedChapters().at(0)->Levels().at(1);
  // The path is changed in the level's data itself, so `ResumeLevel` can get back to this scene
  // through the selected level.
  level.SetScenePath(scene);
  Saves().ClearCurrentLevelSession();
  Time::SetScale(1);
  Game().LoadLevelScene(level);
  Frames(2);
  // A failure here leaves only this function: the town hall isn't built, but the test's body runs
  // on.
  ASSERT_THAT(TakeErrors(), testing::IsEmpty());
  if (setup.buildTownHall) Build("town-hall");
}

void LevelFixture::ResumeLevel() {
  Saves().LoadLevelSession();
  ASSERT_TRUE(Game().HasLoadedLevelSession());
  Game().LoadLevelScene(*Game().SelectedLevel);
  Frames(3);
}

BuildSpot& LevelFixture::Spot(const std::string& kind) {
  for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
    if (spot->GetBuildingData().AssetName() == kind) return *spot;
  }
  throw std::invalid_argument("the level has no spot for a " + kind);
}

// Building a kind again goes to the same spot and so buys the next option there. The frame between
// has to stay, as the building is read from the spot right after it.
Building& LevelFixture::Build(const std::string& kind, int option) {
  BuildSpot& spot = Spot(kind);
  spot.Buy(option);
  Frames();
  return *spot.SpawnedBuilding();
}

void LevelFixture::StartNight() {
  LevelManagerUI::Instance().OnClickStartWave();
  ASSERT_TRUE(RunUntil([] { return !Waves().WaveTransitionInProgress(); })) << "the dusk doesn't end";
}

Enemy& LevelFixture::SpawnEnemy(const std::string& kind, Vec2 position) {
  Enemy& enemy = Content::LoadAsset<EnemyUnitData>("enemies/" + kind).Prefab().SpawnAt(position);
  // Added by hand because it doesn't come from the wave's own list. By day there is no wave to
  // join.
  if (Waves().WaveInProgress()) Waves().AddEnemy(enemy);
  World::Instance().RunFirstFrames();
  return enemy;
}

void LevelFixture::WinNight() {
  // The condition does the killing too: each time it is asked, it fells those present, so enemies
  // that come later fall at a later check.
  const auto killUntilWon = [] {
    for (Enemy* enemy : World::FindAll<Enemy>()) Kill(enemy->Get<HealthSystem>());
    return !Waves().WaveInProgress();
  };
  ASSERT_TRUE(RunUntil(killUntilWon, kLongestNight)) << "the night doesn't end";
  // The camera's way back takes a second.
  if (!Level().IsOver()) RunFor(1.1);
}

void LevelFixture::LoseLevel() { Kill(Level().SpawnedTownHall()->GetHealthSystem()); }

// A hundredfold of the full health, so 100 health takes a hit of 10000. The hit has no attacker.
void LevelFixture::Kill(HealthSystem& health) { health.TakeDamage(MakeHit(health.MaxHealth() * 100), nullptr); }

}  // namespace bk
