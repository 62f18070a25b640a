/*
 * Keeps a count of nights survived that works towards a payout, and lets a level session store
 * that count as its single number. MillData supplies the option text and the base values, while
 * the count, the wait and the field pictures live on the building itself.
 */
#pragma once

#include "combat/buildings/economy_building.h"
#include "combat/buildings/mill_data.h"

namespace bk {

class Image;

/// Pays a large harvest after surviving several nights in a row.
class Mill final : public EconomyBuilding {
 public:
  int NightsSurvived() const { return _nightsSurvived; }

  MillData& GetBuildingData() const override { return *_millData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;
  // MillData::CanHaveSaved accepts 0 up to one less than the first level's wait: with a wait of 3,
  // that is 0, 1 or 2.
  int SaveForLevelSession() const override { return _nightsSurvived; }
  void LoadFromLevelSession(int nightsSurvived) override;

 private:
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  void Fall() override;
  void EndNight() override;
  void SetNightsSurvived(int nights);
  void ShowField();

  Ref<MillData> _millData;
  Ref<Image> _nightsSurvivedProgressBarFillImage;
  Ref<Sprite> _fieldSpriteRenderer;
  /// By nights survived.
  std::vector<Picture> _fieldSprites;

  int _nightsToSurviveUntilIncome = 1;
  int _nightsSurvived = 0;

  AUTHORED(Mill, EconomyBuilding, _millData, _nightsSurvivedProgressBarFillImage, _fieldSpriteRenderer, _fieldSprites)
};

}  // namespace bk
