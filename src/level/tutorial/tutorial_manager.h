#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "level/layout/spot_name.h"

namespace bk {

class BuildSpot;
class Button;
class LevelLayout;
class PlayerUnitSpawner;

/// Teaches the game in the first level, until that has been won. Each day has a lesson, told in steps: panels that
/// cover the screen and whose own actions hide them and offer the night.
class TutorialManager final : public Component {
 public:
  // For the steps' buttons.
  void ShowBuildTownHallStep() { Run(TeachTownHall()); }
  void CloseTapSoldiersToMoveStep();
  void PauseTime(bool paused);

 private:
  /// A building that a step has asked for.
  struct Goal {
    Ref<BuildSpot> spot;
    int level = 1;
    Ref<Entity> hint;
  };

  int FirstFrameOrder() const override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void HandleNightStarted();
  void HandleNightWon();

  Sequence TeachTownHall();
  Sequence TeachHouses();
  Sequence TeachTower();
  Sequence TeachBarrack();
  void HandleSoldiersPlaced();

  /// Shows the step after the delay, or at the first quiet moment from then on. Ends when it has been dismissed.
  Sequence Tell(Ref<Button> step, float delay);
  /// Pays the day's money at the end of the dawn, and tells its first step.
  Sequence OpenDay(int money, Ref<Button> step);
  /// Halts the game behind the step, once the dusk is over.
  Sequence OpenNight(Ref<Button> step);
  /// Ends when all of them stand, even if they stood before they were asked for.
  Sequence AwaitBuilt(std::vector<Goal> goals);
  Sequence AwaitBuilt(BuildSpot& spot, int level, Entity& hint);
  /// By day, with neither a step nor a perk draw open.
  bool IsQuiet() const;

  Ref<Entity> _pauseButton;
  Ref<Entity> _doubleSpeedButton;
  float _timeBeforeShowing = 0.8F;
  /// In real time. A thumb that is already steering mustn't wipe a night's step away unread.
  float _timeBeforeClose = 0.5F;
  /// From a troop's placing or a perk's choice to the step that praises it.
  float _timeBeforePraise = 0.5F;
  /// The player's money after each of the first four nights, whatever was left.
  std::array<int, 4> _moneyAfterNights{};

  Ref<Button> _loreIntroductionStep;
  Ref<Button> _buildTownHallStep;
  Ref<Button> _townHallBuiltStep;
  Ref<Button> _autoAttackAndJoystickStep;
  Ref<Button> _nightWonBuildHousesStep;
  Ref<Button> _housesBuiltStep;
  Ref<Button> _specialAttackStep;
  Ref<Button> _upgradeTownHallToLevel2Step;
  Ref<Button> _buildTowerStep;
  Ref<Button> _towerBuiltStep;
  Ref<Button> _switchWeaponsStep;
  Ref<Button> _upgradeTownHallToLevel3Step;
  Ref<Button> _buildBarrackStep;
  Ref<Button> _moveSoldiersStep;
  Ref<Button> _soldiersMovedStep;
  Ref<Button> _blessingSelectedStep;

  Ref<LevelLayout> _layout;
  SpotName _houseBuildSpot1;
  SpotName _houseBuildSpot2;
  SpotName _towerBuildSpot;
  SpotName _barrackBuildSpot;

  /// Holds all the hints, which stand in the world and rest at night.
  Ref<Entity> _hints;
  Ref<Entity> _townHallBuildSpotHintIcon;
  Ref<Entity> _houseBuildSpot1HintIcon;
  Ref<Entity> _houseBuildSpot2HintIcon;
  Ref<Entity> _towerBuildSpotHintIcon;
  Ref<Entity> _barrackBuildSpotHintIcon;
  Ref<Entity> _selectSoldiersHintIcon;
  Ref<Entity> _placeSoldiersHintIcon;

  Ref<PlayerUnitSpawner> _barrackPlayerUnitSpawner;
  Ref<Button> _lastStep;

  AUTHORED(TutorialManager, Component, _pauseButton, _doubleSpeedButton, _timeBeforeShowing, _timeBeforeClose,
           _timeBeforePraise, _moneyAfterNights, _loreIntroductionStep, _buildTownHallStep, _townHallBuiltStep,
           _autoAttackAndJoystickStep, _nightWonBuildHousesStep, _housesBuiltStep, _specialAttackStep,
           _upgradeTownHallToLevel2Step, _buildTowerStep, _towerBuiltStep, _switchWeaponsStep,
           _upgradeTownHallToLevel3Step, _buildBarrackStep, _moveSoldiersStep, _soldiersMovedStep,
           _blessingSelectedStep, _layout, _houseBuildSpot1, _houseBuildSpot2, _towerBuildSpot, _barrackBuildSpot,
           _hints, _townHallBuildSpotHintIcon, _houseBuildSpot1HintIcon, _houseBuildSpot2HintIcon,
           _towerBuildSpotHintIcon, _barrackBuildSpotHintIcon, _selectSoldiersHintIcon, _placeSoldiersHintIcon)
};

}  // namespace bk
