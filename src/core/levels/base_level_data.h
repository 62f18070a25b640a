#pragma once

#include <string>
#include <vector>

#include "core/currency/currency_amount.h"
#include "core/levels/level_tile_sprite_data.h"

namespace bk {

/// A level of any kind: of a chapter, of the gold rush, or ranked. `As` tells which.
class BaseLevelData : public GameData {
 public:
  LevelTileSpriteData& SpriteData() const { return *_spriteData; }
  void SetSpriteData(LevelTileSpriteData& spriteData) { _spriteData = spriteData; }
  const std::string& ScenePath() const { return _scenePath; }
  void SetScenePath(std::string path) { _scenePath = std::move(path); }
  const std::vector<CurrencyAmount>& FirstWinRewards() const { return _firstWinRewards; }

 private:
  Ref<LevelTileSpriteData> _spriteData;
  std::string _scenePath;
  std::vector<CurrencyAmount> _firstWinRewards;

  AUTHORED(BaseLevelData, GameData, _spriteData, _scenePath, _firstWinRewards)
};

}  // namespace bk
