#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Pays level money every few won nights, and keeps its share of the level's income forecast up to date.
class IncomeGenerator final : public Component {
 public:
  int Income() const { return _income; }
  void SetIncome(int income);
  int NightsToSurvive() const { return _nightsToSurvive; }
  void SetNightsToSurvive(int nights);
  bool WillGenerateIncomeNextWave() const { return _nightsToSurvive == _nightsSurvived + 1; }

 private:
  void OnEnable() override;
  /// One that is part of the scene is enabled before the level controller exists.
  void OnFirstFrame() override { RefreshForecast(); }
  void OnDisable() override;

  void CountNight();
  void RefreshForecast();
  void SetForecastShare(int share);

  int _income = 0;
  int _nightsToSurvive = 1;
  int _nightsSurvived = 0;
  int _forecastShare = 0;

  AUTHORED(IncomeGenerator, Component, _income, _nightsToSurvive)
};

}  // namespace bk
