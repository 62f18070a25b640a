// Opening and watching a level.

#include <fmt/format.h>

#include "combat/enemies/enemy.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "playtest/campaign.h"
#include "playtest/open_level.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

// Puts campaign and gold rush levels into one list of base pointers, so that one search by scene
// path covers both. The list holds only pointers, so the returned level outlives it.
BaseLevelData& LevelWithScene(const std::string& scene) {
  const GameManager& game = GameManager::Instance();
  std::vector<BaseLevelData*> levels;
  std::ranges::copy(CampaignLevels(), back_inserter(levels));
  for (GoldRushLevelData* level : game.GetGoldRushData().GoldRushLevels()) levels.push_back(level);
  const auto found = std::ranges::find(levels, scene, &BaseLevelData::ScenePath);
  if (found == levels.end()) throw PlayFailure("no chapter and no gold rush lists " + scene);
  return **found;
}

// The scene isn't taken as open right after the request: the game runs for a moment, and then the
// active scene's name shows whether it worked.
void Open(Play& play, BaseLevelData& level) {
  GameManager::Instance().LoadLevelScene(level);
  play.Game().RunFor(0.1);
  if (Scenes::ActiveName() != level.ScenePath()) throw PlayFailure(level.ScenePath() + " didn't open");
}

// The short run comes first so that the save is loaded before a level is opened on top of it.
const Command kLevel("level NAME", "Opens content/levels/NAME once the save is loaded, as its entry popup would.",
                     [](Play& play, Words& words) {
                       play.Game().RunFor(0.2);
                       Open(play, LevelWithScene("levels/" + words.Next()));
                     });

const Command kResume("resume", "Opens the interrupted level once the save is loaded, as the main menu's offer would.",
                      [](Play& play, Words&) {
                        play.Game().RunFor(0.2);
                        // Has to come before `LoadedLevelSession` is read, which is empty if no
                        // level was interrupted.
                        SaveManager::Instance().LoadLevelSession();
                        const GameManager& game = GameManager::Instance();
                        const auto& session = game.LoadedLevelSession();
                        if (!session) throw PlayFailure("no level was interrupted");
                        // The chapter index counts among the released chapters, and the level
                        // index within that chapter.
                        Open(play, *game.ReleasedChapters()[session->chapterIndex]->Levels()[session->levelIndex]);
                      });

// Borrows the main camera for one picture: its place and size are noted, changed to take in all
// the ground, and put back after the screenshot, so that play goes on with the same view. NAME is
// left in the words for the "screenshot" command to take.
const Command kOverview("overview NAME", "A screenshot of the whole level.", [](Play& play, Words& words) {
  if (!World::FindFirst<TileMap>()) throw PlayFailure("there is no ground to look at");
  const Rect ground = World::FindFirst<TileMap>()->UsedBounds();
  Camera& camera = *Camera::Main();
  const Vec2 position = camera.Position();
  const float size = camera.OrthographicSize();
  camera.GetEntity().SetPosition(ground.Center());
  // The orthographic size is half the view's height, so the ground's width is first turned into
  // the height it needs. Ground of 80 by 30 at aspect 2 needs max(30, 40) / 2 + 2 = 22, where the
  // 2 is a margin on each side.
  camera.SetOrthographicSize(std::max(ground.Size().y, ground.Size().x / camera.Aspect()) / 2 + 2);
  LevelManagerUI* hud = LevelManagerUI::TryInstance();
  // Hidden so that it doesn't cover the ground. There may be no HUD, hence the checks.
  if (hud) hud->Get<Canvas>().SetEnabled(false);
  Command::Named("screenshot").run(play, words);
  if (hud) hud->Get<Canvas>().SetEnabled(true);
  camera.GetEntity().SetPosition(position);
  camera.SetOrthographicSize(size);
});

const Value kStatus("status NAME", "Of a chapter's level: completed, reached or locked.", [](Words& words) {
  // A gold rush level is found too, but has no such status, so the cast gives null and the command
  // fails.
  const auto* level = As<ChapterLevelData>(&LevelWithScene("levels/" + words.Next()));
  if (!level) throw PlayFailure("that is no chapter's level");
  // In the order of the values that `GetLevelStatus` returns, which serve as indices. A status
  // beyond the third makes `at` throw.
  constexpr std::array kNames{"completed", "reached", "locked"};
  return std::string(kNames.at(static_cast<std::size_t>(GameManager::Instance().GetLevelStatus(*level))));
});

// Asks the open level each time it is read, so a script sees the present amount.
const Value kMoney("money", "The level's money.", [](Words&) { return fmt::to_string(OpenLevel().Money()); });

const Value kNightsWon("nights-won", "In this level, not counting its last.",
                       [](Words&) { return fmt::to_string(OpenLevel().Get<WaveManager>().CurrentWaveIndex()); });

const Value kBuildings("buildings", "How many have been built in this level.",
                       [](Words&) { return fmt::to_string(OpenLevel().SpawnedBuildings().size()); });

// Counts by searching the world, not through the open level as the values above do.
const Value kEnemies("enemies", "How many are in the level.",
                     [](Words&) { return fmt::to_string(World::FindAll<Enemy>().size()); });

}  // namespace
}  // namespace bk
