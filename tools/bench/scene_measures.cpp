#include <GLES3/gl3.h>

#include <stdexcept>

#include "bench/gauges.h"
#include "bench/measures.h"
#include "core/boot/bootstrapper_menu.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/hud/level_manager_ui.h"
#include "platform/files.h"

namespace bk {
namespace {

/// The least time that the boot scene shows for.
constexpr double kBootSceneSeconds = 1;
constexpr int kSettledRound = 5;
constexpr int kLastRound = 50;

/// Makes it the game of a player who has been through the tutorials.
void Return(HeadlessGame& game, const HeadlessGame::Options& options) {
  game.GetPlatform().GetPreferences().SetInt(BootstrapperMenu::kTermsOfServiceAcceptedKey, 1);
  if (!platform::WriteFile(options.platform.dataDirectory / SaveManager::kSaveKey, R"({"ChapterReachedIndex": 1})")) {
    throw std::runtime_error("can't write the save");
  }
}

void AwaitMainMenu(HeadlessGame& game) {
  if (!game.RunUntil([] { return Scenes::ActiveName() == kMainMenuScene; }, 5)) {
    throw std::runtime_error("the main menu doesn't open");
  }
}

/// Building the frames brings in the glyphs and whatever else only drawing needs.
void Watch(HeadlessGame& game, int seconds) {
  for (int i = 0; i < seconds; ++i) {
    game.RunFor(1);
    Renderer::Instance().BuildFrame();
    Audio::TakeCapture();
  }
}

/// Builds a town, and leaves in the thick of its first night.
void VisitLevel(HeadlessGame& game) {
  GameManager& manager = GameManager::Instance();
  manager.LoadLevelScene(*manager.ReleasedChapters().at(0)->Levels().at(1));
  Watch(game, 1);
  std::vector<BuildSpot*> spots = World::FindAll<BuildSpot>();
  std::stable_partition(spots.begin(), spots.end(), std::mem_fn(&BuildSpot::IsBuildingTownHall));
  for (BuildSpot* spot : spots) spot->Buy(0);
  Watch(game, 1);
  LevelManagerUI::Instance().OnClickStartWave();
  Watch(game, 12);

  SaveManager::Instance().ClearCurrentLevelSession();
  manager.LoadScene(kMainMenuScene);
  AwaitMainMenu(game);
  Watch(game, 1);
}

}  // namespace

void MeasureBoot(const HeadlessGame::Options& options) {
  HeadlessGame game(options);
  Return(game, options);
  game.Frame();
  game.Draw();
  AwaitMainMenu(game);
  game.Draw();
  glFinish();
  Report("boot_vs_min_load", ProcessAgeSeconds() / kBootSceneSeconds);
}

void MeasureGrowth(const HeadlessGame::Options& options) {
  HeadlessGame game(options);
  Return(game, options);
  AwaitMainMenu(game);
  double settled = 0;
  for (int round = 1; round <= kLastRound; ++round) {
    VisitLevel(game);
    if (round == kSettledRound) settled = HeapMegabytes();
  }
  Report("growth_mb", HeapMegabytes() - settled);
}

}  // namespace bk
