/*
 * Builds the map of the selected chapter when enabled and tears it down when disabled, so progress
 * made in between shows up. Setup lays out tiles, trails and shallows from TilePosition, and
 * clicks on tiles or the quick play button meet in OnClickLevelTile. Red dots come in two steps:
 * those that hang on coins are set at once and after each change of coins, those that hang on time
 * wait for the server's answer. Waves drift in a holder of their own, apart from the map.
 */
#include "meta/menu/main_menu_canvas_ui.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/services/google_play_games_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "meta/entry/gold_rush_level_popup_ui.h"
#include "meta/entry/level_completed_popup_ui.h"
#include "meta/entry/level_reached_popup_ui.h"
#include "meta/menu/level_tile_container_ui.h"
#include "meta/shop/loot_box_data.h"
#include "meta/shop/timed_free_currency_data.h"

namespace bk {

namespace {

using Status = ChapterLevelData::LevelProgession;

// Put up at once, so that the map doesn't start with a single wave.
constexpr int kPrespawnedWaves = 5;
constexpr float kWaveAlpha = 0.75F;

/// The reached level, or the last one once all are won.
ChapterLevelData& QuickPlayLevel() {
  const GameManager& game = GameManager::Instance();
  // Tested first, because the reached chapter's index is no use as an index here until that
  // chapter is released. The fallback needs at least one released chapter with a level in it.
  if (!game.IsChapterReachedReleased()) return *game.ReleasedChapters().back()->Levels().back();
  return *game.ReleasedChapters()[game.ChapterReachedIndex()]->Levels()[game.LevelReachedIndex()];
}

Vec2 GetRandomPositionInsideRectTransform(const RectTransform& holder) {
  const Rect area = holder.LocalRect();
  return {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
}

}  // namespace

REGISTER_TYPE(MainMenuCanvasUI, OnClickPlayReachedLevel, OnClickGoldRush, OnClickSignInGooglePlayGames)

void MainMenuCanvasUI::OnCreate() {
  // Subscribed for the object's life and not per showing, so a sign-in while the map is hidden
  // still updates the button.
  GooglePlayGamesManager::Instance().OnSignedIn.Subscribe(this, &MainMenuCanvasUI::UpdateSignInButton);
  UpdateSignInButton();
}

void MainMenuCanvasUI::OnEnable() {
  GameManager& game = GameManager::Instance();
  // -1 means that no chapter has been picked yet. A later pick stays, so coming back shows the
  // same chapter.
  if (game.SelectedChapterIndex == -1) game.SelectedChapterIndex = game.GetChapterIndex(QuickPlayLevel());
  Setup(game.SelectedChapterIndex);

  GameManager::Instance().Coins().OnAmountChanged.Subscribe(this, [this](CurrencyData&) { UpdateRedDots(); });
  UpdateRedDots();
  // Stays hidden until the server time arrives, and for good in this showing if it doesn't.
  _shopCanClaimIcon->Hide();
  Run(MyUtilities::GetServerUtcTime(std::bind_front(&MainMenuCanvasUI::GetServerUtcTimeCallback, this)));

  PrespawnWaves();
  Run(SpawnWaves());
}

void MainMenuCanvasUI::OnDisable() {
  // The manager may already be gone when the game shuts down.
  if (GameManager::TryInstance()) GameManager::Instance().Coins().OnAmountChanged.Unsubscribe(this);
  // OnEnable spawns a new set, which would otherwise pile up on the old one.
  _levelsContent->GetEntity().DestroyChildren();
  _spawnedWavesHolder->GetEntity().DestroyChildren();
}

void MainMenuCanvasUI::Setup(int chapterIndex) {
  const GameManager& game = GameManager::Instance();
  const ChapterData& chapter = *game.ReleasedChapters()[chapterIndex];
  _selectedChapterText->SetText(fmt::format("{}. {}", chapterIndex + 1, chapter.DisplayChapterName()));
  _quickPlayChapterAndLevelReachedText->SetText(game.GetChapterAndLevelDisplayText(QuickPlayLevel()));

  const int count = CountOf(chapter.Levels());
  // Columns don't run backwards, so the last tile is as far right as the map goes. With 5 levels
  // it stands in column 3, which makes the width three steps and one tile.
  _levelsContent->SetWidth(TilePosition(count - 1).x + _levelTilePrefab->GetRectTransform().Size().x);
  _levelsScrollView->SetHorizontalPosition(0);
  for (int i = 0; i < count; ++i) {
    ChapterLevelData& level = *chapter.Levels()[i];
    const LevelTileContainerUI& tile = SpawnLevelTile(level, i);
    // Applies when the quick play level is in this chapter; other chapters stay scrolled to 0. The
    // content's width is set by then.
    if (&level == &QuickPlayLevel()) _levelsScrollView->FocusOn(tile.GetRectTransform());
  }
  // Each layer goes beneath all that is there by then.
  for (int i = 1; i < count; ++i) SpawnTrailTo(*chapter.Levels()[i], i);
  for (int i = 0; i < count; ++i) {
    RectTransform& shallows = _shallowsPrefab.SpawnUnder(_levelsContent->GetEntity());
    shallows.SetAnchoredPosition(TilePosition(i));
    shallows.GetEntity().MoveToFirstSibling();
  }
}

LevelTileContainerUI& MainMenuCanvasUI::SpawnLevelTile(ChapterLevelData& level, int levelIndex) {
  const Status status = GameManager::Instance().GetLevelStatus(level);
  LevelTileContainerUI& tile = _levelTilePrefab.SpawnUnder(_levelsContent->GetEntity());
  tile.GetEntity().SetName(fmt::format("Level{}", levelIndex + 1));
  tile.Setup(status, levelIndex, level);
  tile.GetRectTransform().SetAnchoredPosition(TilePosition(levelIndex));
  // A locked tile gets no listener at all. The status is captured as it was when the tile was
  // built.
  if (status != Status::Locked) {
    tile.GetButton().AddListener(this, [this, &level, status] { OnClickLevelTile(level, status); });
  }
  // Its glow spreads beneath its neighbours.
  if (status == Status::Reached) tile.GetEntity().MoveToFirstSibling();
  return tile;
}

void MainMenuCanvasUI::SpawnTrailTo(const ChapterLevelData& level, int levelIndex) {
  const Vec2 from = TilePosition(levelIndex - 1);
  const Vec2 to = TilePosition(levelIndex);
  const Vec2 toTileMiddle{_levelTilePrefab->GetRectTransform().Size().x / 2, 0};
  Image& trail = _trailPrefab.SpawnUnder(_levelsContent->GetEntity());
  RectTransform& rect = trail.GetRectTransform();
  // Halfway between the two tiles, plus half a tile's width to get from tile position to tile
  // middle. The prefab's own offset is kept. For level index 1 that is half a step right, half a
  // step up and half a tile right.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + (from + to) / 2.0F + toTileMiddle);
  trail.GetEntity().SetLocalRotation(Rotation(AngleOf(to - from)));
  // Goes by the level it leads to, so the trail into the first locked level is grey.
  trail.SetGreyscale(GameManager::Instance().GetLevelStatus(level) == Status::Locked);
  trail.GetEntity().MoveToFirstSibling();
}

// Each three tiles take two columns: one in the middle, then one above and one below.
Vec2 MainMenuCanvasUI::TilePosition(int levelIndex) const {
  constexpr std::array<Vec2, 3> kZigZag{{{0, 0}, {1, 1}, {1, -1}}};
  // The integer division has to come before the doubling. Index 5 gives pattern 2, (1, -1), moved
  // by 5 / 3 * 2 = 2 columns: (3, -1) in steps.
  return (kZigZag[levelIndex % 3] + Vec2(levelIndex / 3 * 2, 0)) * _tileStep;
}

void MainMenuCanvasUI::OnClickLevelTile(ChapterLevelData& level, Status status) {
  // Whatever isn't Reached gets the completed popup. Locked tiles don't come here, having no
  // listener.
  if (status == Status::Reached) {
    _levelReachedPopupPrefab.SpawnUnder(GetEntity()).Setup(level);
  } else {
    _levelCompletedPopupPrefab.SpawnUnder(GetEntity()).Setup(level);
  }
}

void MainMenuCanvasUI::OnClickPlayReachedLevel() {
  ChapterLevelData& level = QuickPlayLevel();
  // Once all levels are won, this opens the completed popup of the last one.
  OnClickLevelTile(level, GameManager::Instance().GetLevelStatus(level));
}

void MainMenuCanvasUI::OnClickGoldRush() {
  const GoldRushData& goldRush = GameManager::Instance().GetGoldRushData();
  const auto& levels = goldRush.GoldRushLevels();
  // Falls back to the last level like QuickPlayLevel, but fills a popup that is already in the
  // scene.
  _goldRushLevelPopup->Setup(goldRush.IsLevelReachedReleased() ? *levels[goldRush.LevelReachedIndex()]
                                                               : *levels.back());
}

void MainMenuCanvasUI::OnClickSignInGooglePlayGames() { GooglePlayGamesManager::Instance().ManuallySignIn(); }

void MainMenuCanvasUI::UpdateSignInButton() {
  _signInButton->SetActive(!GooglePlayGamesManager::Instance().IsAuthenticated());
}

bool MainMenuCanvasUI::CanUpgradePlayerTraining() { return GameManager::Instance().CanUpgradePlayerTrainingStat(); }

bool MainMenuCanvasUI::CanUpgradeTown() {
  return std::ranges::any_of(GameManager::Instance().TownUpgradeDataDB(),
                             [](const auto& upgrade) { return upgrade->CanUpgrade(); });
}

bool MainMenuCanvasUI::CanClaimInShop() {
  const GameManager& game = GameManager::Instance();
  // Relies on claim states brought up to date by the server time. A gift has no lock to test.
  return std::ranges::any_of(game.LootBoxDB(), [](const auto& box) { return !box->IsClaimed() && !box->IsLocked(); }) ||
         std::ranges::any_of(game.TimedFreeCurrencyDataDB(), [](const auto& gift) { return !gift->IsClaimed(); });
}

void MainMenuCanvasUI::UpdateRedDots() {
  _gearCanUpgradeIcon->SetActive(CanUpgradePlayerTraining());
  _townCanUpgradeIcon->SetActive(CanUpgradeTown());
  // The prize of a finished gold rush is claimed without leaving the map.
  if (GameManager::Instance().GetGoldRushData().IsPlayed()) _goldRushCanPlayIcon->Hide();
}

void MainMenuCanvasUI::GetServerUtcTimeCallback(std::optional<DateTime> serverTime) {
  // Without a time the claim states stay as they were and the icons aren't touched.
  if (!serverTime) return;
  const GameManager& game = GameManager::Instance();
  // The updates come first, since both icons below are set from their results.
  for (const auto& box : game.LootBoxDB()) box->UpdateClaimAvailability(*serverTime);
  for (const auto& gift : game.TimedFreeCurrencyDataDB()) gift->UpdateClaimAvailability(*serverTime);
  game.GetGoldRushData().UpdatePlayAvailability(*serverTime);
  _shopCanClaimIcon->SetActive(CanClaimInShop());
  _goldRushCanPlayIcon->SetActive(!game.GetGoldRushData().IsPlayed());
}

void MainMenuCanvasUI::PrespawnWaves() {
  // Random fade-in times keep the first waves from swelling in step.
  for (int i = 0; i < kPrespawnedWaves; ++i) SpawnWave(Random::Range(0, _waveFadeInTime));
}

Sequence MainMenuCanvasUI::SpawnWaves() {
  // Has no end of its own. The first wave comes at once, and the wait hands control back between
  // waves.
  while (true) {
    SpawnWave(_waveFadeInTime);
    co_await Seconds(_waveSpawnTime);
  }
}

void MainMenuCanvasUI::SpawnWave(float fadeInTime) {
  Image& wave = Random::Pick(_waves).SpawnUnder(_spawnedWavesHolder->GetEntity());
  const Vec2 start = GetRandomPositionInsideRectTransform(*_spawnedWavesHolder);
  wave.GetRectTransform().SetAnchoredPosition(start);

  TweenAlpha(wave, kWaveAlpha, fadeInTime).WithEase(Ease::OutSine);
  TweenAlpha(wave, 0, _waveFadeOutTime).WithEase(Ease::OutSine).After(fadeInTime);
  // The move takes the full fade-in time even if this wave's was shorter, so it ends no sooner
  // than the fade. With 2 seconds in and 3 out, a wave given 0.5 is invisible at 3.5 and destroyed
  // at 5.
  TweenAnchoredPosition(wave.GetRectTransform(), start + Vec2(_waveMoveAmount, 0), _waveFadeInTime + _waveFadeOutTime)
      .WithEase(Ease::InOutSine)
      .OnComplete([&wave] { wave.GetEntity().Destroy(); });
}

}  // namespace bk
