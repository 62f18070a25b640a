/*
 * Counts won nights and pays out when the count is full, while its forecast share is added to a
 * total that belongs to the level. Every change of that total goes through SetForecastShare, which
 * remembers what this generator has put in.
 */
#include "level/income_generator.h"

#include "engine/content/register.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(IncomeGenerator)

void IncomeGenerator::SetIncome(int income) {
  _income = income;
  RefreshForecast();
}

void IncomeGenerator::SetNightsToSurvive(int nights) {
  _nightsToSurvive = nights;
  RefreshForecast();
}

void IncomeGenerator::OnEnable() {
  WaveManager::Instance().OnWaveWon.Subscribe(this, &IncomeGenerator::CountNight);
  RefreshForecast();
}

void IncomeGenerator::OnDisable() {
  if (WaveManager* waves = WaveManager::TryInstance()) waves->OnWaveWon.Unsubscribe(this);
  SetForecastShare(0);
  _nightsSurvived = 0;
}

void IncomeGenerator::CountNight() {
  // With 3 nights to survive, the third win pays and the count starts again from 0.
  if (++_nightsSurvived == _nightsToSurvive) {
    LevelManager::Instance().AddMoney(_income);
    _nightsSurvived = 0;
  }
  RefreshForecast();
}

void IncomeGenerator::RefreshForecast() {
  if (!IsLive() || WaveManager::Instance().WaveInProgress()) return;
  SetForecastShare(WillGenerateIncomeNextWave() ? _income : 0);
}

void IncomeGenerator::SetForecastShare(int share) {
  LevelManager* level = LevelManager::TryInstance();
  // Only the difference is added: a share going from 20 to 30 turns a total of 100 into 110.
  // Without a level nothing is remembered, so a later refresh still adds the share.
  if (level && share != _forecastShare)
    level->SetIncome(level->Income() + share - std::exchange(_forecastShare, share));
}

}  // namespace bk
