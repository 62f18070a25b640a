#pragma once

#include "combat/buildings/box_shape.h"
#include "combat/buildings/building.h"
#include "combat/buildings/wall_data.h"

namespace bk {

/// Bars a road. Its obstacles leave the gate open, so paths lead through it and friends pass; a collider that only
/// enemies bump into closes it.
class Wall final : public Building {
 public:
  WallData& GetBuildingData() const override { return *_wallData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;

 private:
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  void SetWidth(float width);

  Ref<WallData> _wallData;
  /// 0 runs east-west, 1 north-south.
  int _wallAngleIndex = 0;
  // By level. An orientation lists only what changes as it grows.
  std::vector<float> _widths;
  std::vector<BoxShape> _buildingClickAreaColliders;
  std::vector<Ref<Entity>> _wallEntranceHolders;

  AUTHORED(Wall, Building, _wallData, _wallAngleIndex, _widths, _buildingClickAreaColliders, _wallEntranceHolders)
};

}  // namespace bk
