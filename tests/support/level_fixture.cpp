#include "support/level_fixture.h"

#include <fmt/format.h>

#include <sstream>

#include "combat/buildings/building_data.h"
#include "combat/buildings/town_hall.h"
#include "combat/enemies/enemy_unit_data.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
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

constexpr double kLongestWait = 300;

std::string Indented(const std::string& rows) {
  std::string block;
  std::istringstream lines(rows);
  for (std::string line; lines >> line;) block += "\n        " + line;
  return block;
}

}  // namespace

void LevelFixture::StartLevel(const LevelSetup& setup) {
  GameManager& game = GameManager::Instance();
  for (const auto& [name, tier] : setup.gear) {
    auto item = std::make_shared<GearInstance>(Content::LoadAsset<GearData>("gear/" + name), tier);
    game.OwnedGear().push_back(item);
    game.EquipGear(item);
  }
  if (!setup.level && !game.IsLevelTutorialCompleted()) game.SetLevelReachedIndex(1);

  const std::string scene = fmt::format("levels/test-{}", ++_levelsMade);
  Content::Instance().Provide(
      scene + ".yaml",
      fmt::format(kLevelFile, setup.money, fmt::join(setup.drawNights, ", "), setup.managerFields,
                  Indented(setup.rows.empty() ? kStandardIsland : setup.rows), fmt::join(setup.nights, "}, {")));
  BaseLevelData& level = setup.level ? *setup.level : *game.ReleasedChapters().at(0)->Levels().at(1);
  level.SetScenePath(scene);
  SaveManager::Instance().ClearCurrentLevelSession();
  Time::SetScale(1);
  game.LoadLevelScene(level);
  Frames(2);
  ASSERT_THAT(log.Errors(), testing::IsEmpty());
  if (setup.buildTownHall) Build("town-hall");
}

void LevelFixture::ResumeLevel() {
  GameManager& game = GameManager::Instance();
  SaveManager::Instance().LoadLevelSession();
  ASSERT_TRUE(game.HasLoadedLevelSession());
  game.LoadLevelScene(*game.SelectedLevel);
  Frames(3);
}

BuildSpot& LevelFixture::Spot(const std::string& kind) {
  for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
    if (spot->GetBuildingData().AssetName() == kind) return *spot;
  }
  throw std::invalid_argument("the level has no spot for a " + kind);
}

Building& LevelFixture::Build(const std::string& kind, int option) {
  BuildSpot& spot = Spot(kind);
  spot.Buy(option);
  Frames();
  return *spot.SpawnedBuilding();
}

void LevelFixture::StartNight() {
  LevelManagerUI::Instance().OnClickStartWave();
  for (double waited = 0; Waves().WaveTransitionInProgress(); waited += kFrame) {
    ASSERT_LT(waited, kLongestWait) << "the dusk doesn't end";
    Frames();
  }
}

Enemy& LevelFixture::SpawnEnemy(const std::string& kind, Vec2 position) {
  Enemy& enemy = Content::LoadAsset<EnemyUnitData>("enemies/" + kind).Prefab().SpawnAt(position);
  if (Waves().WaveInProgress()) Waves().AddEnemy(enemy);
  World::Instance().RunFirstFrames();
  return enemy;
}

void LevelFixture::WinNight() {
  for (double waited = 0; Waves().WaveInProgress(); waited += kFrame) {
    ASSERT_LT(waited, kLongestWait) << "the night doesn't end";
    Frames();
    for (Enemy* enemy : World::FindAll<Enemy>()) Kill(enemy->Get<HealthSystem>());
  }
  // The camera's way back takes a second.
  if (!Level().IsOver()) RunFor(1.1);
}

void LevelFixture::LoseLevel() { Kill(Level().SpawnedTownHall()->GetHealthSystem()); }

void LevelFixture::Kill(HealthSystem& health) {
  health.TakeDamage(std::make_shared<Damage::DamageInfo>(Damage::DamageInfo{.amount = health.MaxHealth() * 100}), nullptr);
}

}  // namespace bk
