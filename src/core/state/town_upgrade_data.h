#pragma once

#include "core/state/game_data.h"
#include "engine/base/event.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

/// Also the order of the upgrades in the game state and in the save.
enum class TownUpgradeType { MeleeTroops, RangedTroops, Towers, TownHall, Walls, OtherBuildings };

/// A lasting bonus to one family of troops or buildings. All six share one table of prices and one of percentages.
class TownUpgradeData final : public GameData {
 public:
  std::string DisplayName() const;
  std::string DisplayDescription() const;
  const Picture& Icon() const { return _icon; }
  const std::string& AnalyticsName() const { return _analyticsName; }
  bool HasHealth() const { return _hasHealth; }
  bool HasDamage() const { return _hasDamage; }

  int CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int level);
  int GetMaxLevel() const;
  bool IsMaxLevel() const { return _currentLevel >= GetMaxLevel(); }
  /// In coins.
  int GetUpgradePrice() const;
  bool CanUpgrade() const;

  /// What the step up from this level gains.
  float GetPctIncrease(int level) const;
  float GetTotalPct(int level) const;
  float GetTotalPct() const { return GetTotalPct(_currentLevel); }
  float GetTotalPctToMultiplier(int level) const;
  float GetTotalPctToMultiplier() const { return GetTotalPctToMultiplier(_currentLevel); }

  Event<> OnLevelChanged;

 private:
  LocalizedString _nameLocalizedString;
  LocalizedString _descriptionLocalizedString;
  Picture _icon;
  int _pctMultiplier = 1;
  std::string _analyticsName;
  bool _hasHealth = false;
  bool _hasDamage = false;

  int _currentLevel = 1;

  AUTHORED(TownUpgradeData, GameData, _nameLocalizedString, _descriptionLocalizedString, _icon, _pctMultiplier,
           _analyticsName, _hasHealth, _hasDamage)
};

}  // namespace bk
