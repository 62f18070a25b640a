#pragma once

#include "engine/scene/sequence.h"

namespace bk {

/// Where a ranked play differs from any other. The level's flow asks the selected level data for this interface.
class IRankedLevel {
 public:
  virtual ~IRankedLevel() = default;

  /// The selected level, if it is a ranked one.
  static IRankedLevel* Selected();

  virtual float EnemyDifficultyIncreasePct() const = 0;
  /// Its continue button has to call `LevelManager::HandleLevelStart`.
  virtual void ShowStartPopup() = 0;
  /// The standings at dawn. Their continue button has to call `LevelManager::HandleWaveWon`.
  virtual void ShowWaveWon() = 0;
  /// The final standings, in place of the victory or defeat menu. The game is halted by then.
  virtual void ShowLevelOver() = 0;
  /// Reports the play, pays its coins and opens the end screen. Runs on the level's `LevelResults`.
  virtual Sequence OnlineLevelOver(int wavesCompleted, bool levelWon) = 0;
};

}  // namespace bk
