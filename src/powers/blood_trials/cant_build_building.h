#pragma once

#include "powers/blood_trials/blood_trial.h"

namespace bk {

class BuildingData;

/// Bans one kind of building. It does nothing itself: the build spots look for it.
class CantBuildBuilding final : public BloodTrial {
 public:
  std::string GetDescription() const override;
  BuildingData& GetBuildingData() const { return *_buildingData; }

 private:
  Ref<BuildingData> _buildingData;

  AUTHORED(CantBuildBuilding, BloodTrial, _buildingData)
};

}  // namespace bk
