// Opening, watching and fighting in a level.

#include <fmt/format.h>

#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "common/sight.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "level/building/build_spot.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "playtest/vocabulary.h"
#include "powers/perks/perk_manager.h"

namespace bk {
namespace {

constexpr FingerId kThumb = 9;
constexpr double kLongestNight = 600;
/// How close `fight` rides up to an enemy, and how far from the town hall it will go for one.
constexpr float kFightingDistance = 2.5F;
constexpr float kGuardedRadius = 12;

LevelManager& Level() {
  if (!LevelManager::TryInstance()) throw PlayFailure("no level is open");
  return LevelManager::Instance();
}

std::string Phase() {
  if (!LevelManager::TryInstance()) return "none";
  if (Level().IsOver()) return "over";
  if (PerkManager::Instance().CheckIfPerkSelection()) return "draw";
  const WaveManager& waves = WaveManager::Instance();
  if (waves.WaveTransitionInProgress()) return waves.WaveInProgress() ? "dusk" : "dawn";
  return waves.WaveInProgress() ? "night" : "day";
}

BaseLevelData& LevelWithScene(const std::string& scene) {
  const GameManager& game = GameManager::Instance();
  std::vector<BaseLevelData*> levels;
  for (const ChapterData* chapter : game.ReleasedChapters()) {
    levels.insert(levels.end(), chapter->Levels().begin(), chapter->Levels().end());
  }
  for (GoldRushLevelData* level : game.GetGoldRushData().GoldRushLevels()) levels.push_back(level);
  const auto found = std::ranges::find(levels, scene, &BaseLevelData::ScenePath);
  if (found == levels.end()) throw PlayFailure("no chapter and no gold rush lists " + scene);
  return **found;
}

/// Towards the enemy that is nearest to the town hall; zero when there is no need to ride.
Vec2 WayToTheFight() {
  const Vec2 hall = Level().TownHallBuildSpot().Position();
  const auto enemies = World::FindAll<Enemy>();
  const auto nearest = std::ranges::min_element(enemies, {}, [&](Enemy* it) { return Distance(it->Position(), hall); });
  if (nearest == enemies.end() || Distance((*nearest)->Position(), hall) > kGuardedRadius) return Vec2(0);
  const Vec2 way = (*nearest)->Position() - Level().GetPlayer().Position();
  return Length(way) > kFightingDistance ? Normalized(way) : Vec2(0);
}

void Open(Play& play, BaseLevelData& level) {
  GameManager::Instance().LoadLevelScene(level);
  play.Game().RunFor(0.1);
  if (Scenes::ActiveName() != level.ScenePath()) throw PlayFailure(level.ScenePath() + " didn't open");
}

const Command kLevel("level NAME", "Opens content/levels/NAME once the save is loaded, as its entry popup would.",
                     [](Play& play, Words& words) {
                       play.Game().RunFor(0.2);
                       Open(play, LevelWithScene("levels/" + words.Next()));
                     });

const Command kResume("resume", "Opens the interrupted level once the save is loaded, as the main menu's offer would.",
                      [](Play& play, Words&) {
                        play.Game().RunFor(0.2);
                        SaveManager::Instance().LoadLevelSession();
                        const GameManager& game = GameManager::Instance();
                        const auto& session = game.LoadedLevelSession();
                        if (!session) throw PlayFailure("no level was interrupted");
                        Open(play, *game.ReleasedChapters()[session->chapterIndex]->Levels()[session->levelIndex]);
                      });

/// Holds the joystick where `way` says until the night is over.
void Ride(Play& play, const std::function<Vec2()>& way) {
  play.Await([] { return Phase() == "night"; }, Play::kPatienceSeconds, [] { return "the phase is " + Phase(); });
  const Vec2 rest = Screen::Size() * Vec2(0.2F, 0.3F);
  play.GetHands().Down(kThumb, rest);
  const auto steerUntilOver = [&] {
    play.GetHands().Move(kThumb, rest + way() * Screen::Height() / 10.0F);
    return Phase() != "night";
  };
  play.Await(steerUntilOver, kLongestNight, [] { return "the night doesn't end"; });
  play.GetHands().Up(kThumb);
}

bool TryTap(Play& play, std::string_view name) {
  Entity* entity = Sight::Find(name);
  const auto point = entity ? Sight::Reach(*entity) : std::nullopt;
  if (point) play.GetHands().Tap(*point);
  return point.has_value();
}

void AwaitMorning(Play& play) {
  const auto isDay = [&play] {
    TryTap(play, "perk-card");
    return Phase() == "day";
  };
  play.Await(isDay, Play::kPatienceSeconds, [] { return "the phase is " + Phase(); });
}

const Command kFight("fight", "Steers the hero at the enemies with the joystick until the night is over.",
                     [](Play& play, Words&) { Ride(play, WayToTheFight); });

const Command kMorning("morning", "Waits for the day, and takes the first card of any perk draw on the way.",
                       [](Play& play, Words&) { AwaitMorning(play); });

const Command kDesert("desert", "Starts night after night and rides off northwards, until the level is over.",
                      [](Play& play, Words&) {
                        while (Phase() != "over") {
                          AwaitMorning(play);
                          play.Await([&play] { return TryTap(play, "StartWave"); }, Play::kPatienceSeconds,
                                     [] { return "the night can't be started"; });
                          Ride(play, [] { return Vec2(-0.6F, 0.8F); });
                        }
                      });

const Command kOverview("overview NAME", "A screenshot of the whole level.", [](Play& play, Words& words) {
  if (!World::FindFirst<TileMap>()) throw PlayFailure("there is no ground to look at");
  const Rect ground = World::FindFirst<TileMap>()->UsedBounds();
  Camera& camera = *Camera::Main();
  const Vec2 position = camera.Position();
  const float size = camera.OrthographicSize();
  camera.GetEntity().SetPosition(ground.Center());
  camera.SetOrthographicSize(std::max(ground.Size().y, ground.Size().x / camera.Aspect()) / 2 + 2);
  LevelManagerUI* hud = LevelManagerUI::TryInstance();
  if (hud) hud->Get<Canvas>().SetEnabled(false);
  Command::Named("screenshot").run(play, words);
  if (hud) hud->Get<Canvas>().SetEnabled(true);
  camera.GetEntity().SetPosition(position);
  camera.SetOrthographicSize(size);
});

const Value kPhase("phase", "day, dusk, night, dawn, draw (a perk is due), over, or none outside a level.",
                   [](Words&) { return Phase(); });

const Value kStatus("status NAME", "Of a chapter's level: completed, reached or locked.", [](Words& words) {
  const auto* level = As<ChapterLevelData>(&LevelWithScene("levels/" + words.Next()));
  if (!level) throw PlayFailure("that is no chapter's level");
  constexpr std::array kNames{"completed", "reached", "locked"};
  return std::string(kNames.at(static_cast<std::size_t>(GameManager::Instance().GetLevelStatus(*level))));
});

const Value kMoney("money", "The level's money.", [](Words&) { return fmt::to_string(Level().Money()); });

const Value kNightsWon("nights-won", "In this level, not counting its last.",
                       [](Words&) { return fmt::to_string(Level().Get<WaveManager>().CurrentWaveIndex()); });

const Value kBuildings("buildings", "How many have been built in this level.",
                       [](Words&) { return fmt::to_string(Level().SpawnedBuildings().size()); });

const Value kEnemies("enemies", "How many are in the level.",
                     [](Words&) { return fmt::to_string(World::FindAll<Enemy>().size()); });

}  // namespace
}  // namespace bk
