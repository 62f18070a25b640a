#pragma once

#include <optional>
#include <vector>

#include "core/levels/chapter_level_data.h"
#include "core/utilities/date_time.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class GoldRushLevelPopupUI;
class Image;
class LevelCompletedPopupUI;
class LevelReachedPopupUI;
class LevelTileContainerUI;
class RectTransform;
class ScrollView;
class Text;

/// The map of the selected chapter and the buttons around it. It is built anew whenever it is shown.
class MainMenuCanvasUI final : public Component {
 public:
  // The tests behind the red dots.
  static bool CanUpgradePlayerTraining();
  static bool CanUpgradeTown();
  static bool CanClaimInShop();

  void OnClickLevelTile(ChapterLevelData& level, ChapterLevelData::LevelProgession status);
  void OnClickPlayReachedLevel();
  void OnClickGoldRush();
  void OnClickSignInGooglePlayGames();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Setup(int chapterIndex);
  LevelTileContainerUI& SpawnLevelTile(ChapterLevelData& level, int levelIndex);
  void SpawnTrailTo(const ChapterLevelData& level, int levelIndex);
  Vec2 TilePosition(int levelIndex) const;

  void UpdateRedDots();
  void UpdateSignInButton();
  void GetServerUtcTimeCallback(std::optional<DateTime> serverTime);

  void PrespawnWaves();
  Sequence SpawnWaves();
  void SpawnWave(float fadeInTime);

  Template<LevelTileContainerUI> _levelTilePrefab;
  /// Lies beneath each tile, and beneath all of its neighbours.
  Template<RectTransform> _shallowsPrefab;
  /// Leads from each tile to the next. It runs to the right as authored.
  Template<Image> _trailPrefab;
  /// From one column of tiles to the next, and from the middle row to the outer ones.
  Vec2 _tileStep{0};
  Ref<ScrollView> _levelsScrollView;
  Ref<RectTransform> _levelsContent;
  Ref<Text> _selectedChapterText;
  Ref<Text> _quickPlayChapterAndLevelReachedText;
  Template<LevelReachedPopupUI> _levelReachedPopupPrefab;
  Template<LevelCompletedPopupUI> _levelCompletedPopupPrefab;
  Ref<GoldRushLevelPopupUI> _goldRushLevelPopup;
  Ref<Entity> _signInButton;
  Ref<Entity> _shopCanClaimIcon;
  Ref<Entity> _gearCanUpgradeIcon;
  Ref<Entity> _townCanUpgradeIcon;
  Ref<Entity> _goldRushCanPlayIcon;
  Ref<RectTransform> _spawnedWavesHolder;
  std::vector<Template<Image>> _waves;
  float _waveSpawnTime = 1;
  float _waveFadeInTime = 0;
  float _waveFadeOutTime = 0;
  float _waveMoveAmount = 0;

  AUTHORED(MainMenuCanvasUI, Component, _levelTilePrefab, _shallowsPrefab, _trailPrefab, _signInButton, _tileStep,
           _levelsScrollView, _levelsContent, _selectedChapterText, _quickPlayChapterAndLevelReachedText,
           _levelReachedPopupPrefab, _levelCompletedPopupPrefab, _goldRushLevelPopup, _shopCanClaimIcon,
           _gearCanUpgradeIcon, _townCanUpgradeIcon, _goldRushCanPlayIcon, _spawnedWavesHolder, _waves, _waveSpawnTime,
           _waveFadeInTime, _waveFadeOutTime, _waveMoveAmount)
};

}  // namespace bk
