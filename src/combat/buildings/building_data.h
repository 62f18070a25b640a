#pragma once

#include <string>
#include <vector>

#include "core/state/game_data.h"
#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

class BuildSpot;

/// What all buildings of one kind share. Powers and town upgrades change it for the length of a level; a building
/// reads it whenever it is built or upgraded.
class BuildingData : public GameData {
 public:
  std::string DisplayName() const;
  /// The variants of this kind's spot. A saved level names one by its position here.
  const std::vector<Template<BuildSpot>>& BuildSpots() const { return _buildSpots; }
  Picture BuildSpotIcon() const { return _buildSpotIcon; }

  int GetMaxLevel() const { return static_cast<int>(_baseBuildCosts.size()); }
  const std::vector<int>& BaseBuildCosts() const { return _baseBuildCosts; }
  /// The price of reaching level `index + 1`, never below 0.
  int GetBuildCost(int index) const;
  /// Makes that price lower by `value`, or higher by a negative one.
  void ChangeBuildCostReductions(int index, int value);

  float HealthMultiplier() const { return _healthMultiplier; }
  void SetHealthMultiplier(float value) { SetMultiplier(_healthMultiplier, value); }

  /// How many choices there are for reaching level `index + 1`.
  virtual int OptionCount(int /*index*/) const { return 1; }
  /// Whether a building of this level could have given this number to a level session.
  virtual bool CanHaveSaved(int /*level*/, int nightsSurvived) const { return nightsSurvived == 0; }

  /// Forgets what the last level did to it.
  virtual void ResetValues();

  Event<> OnBuildCostReductionsChanged;

 protected:
  void OnLoaded() override { ResetValues(); }

  static void SetMultiplier(float& multiplier, float value) {
    if (value > 0) multiplier = value;
  }

 private:
  LocalizedString _name;
  std::vector<Template<BuildSpot>> _buildSpots;
  Picture _buildSpotIcon;
  std::vector<int> _baseBuildCosts;

  std::vector<int> _buildCostReductions;
  float _healthMultiplier = 1;

  AUTHORED(BuildingData, GameData, _name, _buildSpots, _buildSpotIcon, _baseBuildCosts)
};

}  // namespace bk
