#pragma once

#include <vector>

#include "engine/base/math.h"

// What it takes to resume an interrupted level at its next night. docs/saves.md describes the file.

namespace bk {

struct BuildSpotSaveData {
  Vec2 GetPosition() const { return {positionX, positionY}; }

  int buildingDataIndex = 0;
  /// Which of that kind's spot templates.
  int index = 0;
  int townHallLevelToBuild = 0;
  float positionX = 0;
  float positionY = 0;
  /// 0 when nothing is built.
  int level = 0;
  std::vector<int> selectedBuildOptionIndexes;
  /// A mill's nights towards its income, a market's or a mine's income, or 1 for an altar that spawns enemies.
  int nightsSurvived = 0;
  bool isFree = false;
};

struct SpawnedPerkSaveData {
  int perkDataIndex = 0;
  bool isUsed = false;
};

struct DrawnPerkSaveData {
  int perkDataIndex = 0;
};

struct SelectedBloodTrialSaveData {
  /// Among the level's own trials.
  int index = 0;
};

struct LevelSessionSaveData {
  int chapterIndex = 0;
  int levelIndex = 0;
  /// The next night to play.
  int waveIndex = 0;
  int money = 0;
  std::vector<BuildSpotSaveData> buildSpots;
  std::vector<SpawnedPerkSaveData> spawnedPerks;
  std::vector<DrawnPerkSaveData> currentDrawnPerks;
  int playerSelectedPerksAmount = 0;
  bool upgradeRedrawUsed = false;
  std::vector<SelectedBloodTrialSaveData> selectedBloodTrials;
};

}  // namespace bk
