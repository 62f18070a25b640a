#pragma once

#include <optional>
#include <vector>

#include "core/currency/currency_amount.h"
#include "core/utilities/saturating.h"
#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "level/flow/level_multipliers.h"
#include "level/flow/level_restore.h"
#include "level/flow/level_test_data.h"

namespace bk {

class BloodTrial;
class Building;
class BuildingData;
class BuildSpot;
class Enemy;
class ISelectable;
class ParticleSystem;
class Player;
class PlayerUnit;
class TownHall;

/// The controller of a battle level: its money and buildings, and the hand-over between days, nights and perk draws.
/// `DayNightCycle`, `LevelResults` and `LevelTaps` sit on the same object and do their share at its bidding.
class LevelManager final : public Component, public Singleton<LevelManager> {
 public:
  using TestData = bk::LevelTestData;

  struct OnBuildingAddedEventArgs {
    Building& building;
  };

  /// Created and started after the rest of the scene. What has to come later still counts from here.
  static constexpr int kOrder = 100;

  int Money() const { return _money; }
  void SetMoney(int money);
  void AddMoney(int amount) { SetMoney(SaturatingSum(_money, amount)); }
  /// What the next won night is expected to pay on top of the night's own money.
  int Income() const { return _income; }
  void SetIncome(int income);

  void AddBuilding(Building& building);
  /// In order of placement, fallen ones included.
  const std::vector<Ref<Building>>& SpawnedBuildings() const { return _spawnedBuildings; }
  /// None until it is built.
  TownHall* SpawnedTownHall() const { return _spawnedTownHall; }
  BuildSpot& TownHallBuildSpot() const { return *_townHallBuildSpot; }
  Player& GetPlayer() const { return *_player; }
  static bool IsBuildingDataEconomyBuilding(const BuildingData* data);

  /// Opens the first day, or the perk draw that comes before it.
  void HandleLevelStart();
  /// Ends the dawn: opens the day, or the perk draw that comes before it.
  void HandleWaveWon();
  const std::vector<int>& WaveIndexesToDrawPerks() const { return _waveIndexesToDrawPerks; }
  const std::vector<int>& GoldRushWaveMoneys() const { return _goldRushWaveMoneys; }

  /// Selects the unit, or drops it if it is the selected one.
  void HandleSelectUnit(ISelectable& unit);
  ISelectable* CurrentSelectedUnit() const;

  float CameraSizeDay() const;
  float CameraSizeNight() const;
  float CameraTransitionDuration() const;
  /// Where the day looks at the town hall from.
  Vec2 TownHallView() const;

  /// One total for each currency, in order of first grant.
  const std::vector<CurrencyAmount>& EarnedRewards() const;

  /// Won or lost.
  bool IsOver() const;
  bool IsTutorial() const { return _isTutorial; }
  bool IsRestoringLevelSession() const { return _restore.has_value(); }
  const TestData& LevelTestData() const { return _testData; }
  const std::vector<Ref<BloodTrial>>& SpawnedBloodTrials() const { return _spawnedBloodTrials; }
  const Template<ParticleSystem>& PoisonParticleSystemPrefab() const { return _poisonParticleSystemPrefab; }

  float EnemyDifficultyMultiplier() const { return _multipliers.enemyDifficulty; }
  float MeleeTroopsUpgradeMultiplier() const { return _multipliers.meleeTroops; }
  float RangedTroopsUpgradeMultiplier() const { return _multipliers.rangedTroops; }

  Event<> OnMoneyChanged;
  Event<> OnIncomeChanged;
  /// Every enemy and every troop raises its event at its first frame.
  Event<Enemy&> OnEnemySpawned;
  Event<PlayerUnit&> OnPlayerUnitSpawned;
  Event<const OnBuildingAddedEventArgs&> OnBuildingAdded;

 private:
  int CreationOrder() const override { return kOrder; }
  int FirstFrameOrder() const override { return kOrder; }
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Sequence ShowOnlineLevelStartPopup();
  void SpawnBloodTrials();
  Sequence BeginNight();
  Sequence BeginDay();
  int NightPay() const;
  void BringHeroHome();
  bool TryDrawPerks();
  void HandDayToPlayer();

  int _money = 0;
  std::vector<int> _goldRushWaveMoneys;
  std::vector<int> _waveIndexesToDrawPerks;
  Template<ParticleSystem> _poisonParticleSystemPrefab;
  /// Where the hero waits by day, from the town hall.
  Vec2 _heroHomeOffset{-1.75F};
  TestData _testData;

  int _income = 0;
  bool _isTutorial = false;
  LevelMultipliers _multipliers;
  std::optional<LevelRestore> _restore;
  Ref<BuildSpot> _townHallBuildSpot;
  Ref<TownHall> _spawnedTownHall;
  Ref<Player> _player;
  std::vector<Ref<Building>> _spawnedBuildings;
  std::vector<Ref<BloodTrial>> _spawnedBloodTrials;

  AUTHORED(LevelManager, Component, _money, _goldRushWaveMoneys, _waveIndexesToDrawPerks, _poisonParticleSystemPrefab,
           _heroHomeOffset, _testData)
};

}  // namespace bk
