/*
 * Runs the lessons of the tutorial level as sequences that wait for one another: a step is told,
 * the buildings it asks for are awaited, and the next step follows. The wave events start the
 * lessons, the index of the current wave choosing which one, while the steps' buttons call back
 * into the registered methods. Steps told by day all pass through one gate, which holds them back
 * until no wave, transition or earlier step is in the way. Where the player can't afford what a
 * lesson asks for, the night is offered anyway, so the level can't get stuck.
 */
#include "level/tutorial/tutorial_manager.h"

#include "combat/buildings/building.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "core/utilities/lists.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "level/building/build_spot.h"
#include "level/hud/level_manager_ui.h"
#include "level/layout/level_layout.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk_manager.h"

namespace bk {
namespace {

BuildSpot& TownHallSpot() { return LevelManager::Instance().TownHallBuildSpot(); }

/// For a day whose last step, which would do this, can't come.
void OfferNight() { LevelManagerUI::Instance().StartWaveButton().Show(); }

}  // namespace

REGISTER_TYPE(TutorialManager, ShowBuildTownHallStep, CloseTapSoldiersToMoveStep, PauseTime)

int TutorialManager::FirstFrameOrder() const { return LevelManager::kOrder + 1; }

void TutorialManager::OnFirstFrame() {
  // In other levels nothing is subscribed and no spawner is ever set, so the frame handler returns
  // at once too.
  if (!LevelManager::Instance().IsTutorial()) return;
  _pauseButton->Hide();
  _doubleSpeedButton->Hide();
  WaveManager::Instance().OnWaveStarted.Subscribe(this, &TutorialManager::HandleNightStarted);
  WaveManager::Instance().OnWaveWon.Subscribe(this, &TutorialManager::HandleNightWon);
  PerkManager::Instance().OnPerkSelected.Subscribe(this,
                                                   [this] { Run(Tell(_blessingSelectedStep, _timeBeforePraise)); });
  // Without a perk there is no praise step to offer the night, so it is offered here.
  PerkManager::Instance().OnDrawSkipped.Subscribe(this, [] { OfferNight(); });
  Run(Tell(_loreIntroductionStep, 0));
}

// Keeps the selection hint over the first living entry of the spawner's list, and leaves it where
// it was while there are no soldiers.
void TutorialManager::OnFrame() {
  if (!_barrackPlayerUnitSpawner || _barrackPlayerUnitSpawner->PlayerUnits().empty()) return;
  _selectSoldiersHintIcon->SetPosition(_barrackPlayerUnitSpawner->PlayerUnits().front()->Position());
}

void TutorialManager::PauseTime(bool paused) { Time::SetScale(paused ? 0 : 1); }

void TutorialManager::HandleNightStarted() {
  _hints->Hide();
  const std::array steps{_autoAttackAndJoystickStep, _specialAttackStep, _switchWeaponsStep};
  // The index is still that of the night now starting: 0 picks the first step, and from 3 on there
  // is none.
  const int night = WaveManager::Instance().CurrentWaveIndex();
  if (HasIndex(steps, night)) Run(OpenNight(steps[night]));
}

void TutorialManager::HandleNightWon() {
  _hints->Show();
  // The wave manager has already moved the index on, so it is 1 after the first night. The last
  // night of the level doesn't come here, as it raises a different event.
  const int nightsWon = WaveManager::Instance().CurrentWaveIndex();
  if (nightsWon == 1) Run(TeachHouses());
  if (nightsWon == 2) Run(TeachTower());
  if (nightsWon == 3) Run(TeachBarrack());
  // The fourth night brings money but no lesson, so there is no sequence and no wait for the
  // camera.
  if (nightsWon == 4) LevelManager::Instance().SetMoney(_moneyAfterNights[3]);
}

Sequence TutorialManager::TeachTownHall() {
  co_await Tell(_buildTownHallStep, 0);
  co_await AwaitBuilt(TownHallSpot(), 1, *_townHallBuildSpotHintIcon);
  co_await Tell(_townHallBuiltStep, _timeBeforeShowing);
}

Sequence TutorialManager::TeachHouses() {
  co_await OpenDay(_moneyAfterNights[0], _nightWonBuildHousesStep);
  const std::vector<Goal> houses{{_layout->Spot(_houseBuildSpot1), 1, _houseBuildSpot1HintIcon},
                                 {_layout->Spot(_houseBuildSpot2), 1, _houseBuildSpot2HintIcon}};
  co_await AwaitBuilt(houses);
  co_await Tell(_housesBuiltStep, _timeBeforeShowing);
}

Sequence TutorialManager::TeachTower() {
  co_await OpenDay(_moneyAfterNights[1], _upgradeTownHallToLevel2Step);
  co_await AwaitBuilt(TownHallSpot(), 2, *_townHallBuildSpotHintIcon);
  co_await Tell(_buildTowerStep, _timeBeforeShowing);
  co_await AwaitBuilt(_layout->Spot(_towerBuildSpot), 1, *_towerBuildSpotHintIcon);
  co_await Tell(_towerBuiltStep, _timeBeforeShowing);
}

Sequence TutorialManager::TeachBarrack() {
  co_await OpenDay(_moneyAfterNights[2], _upgradeTownHallToLevel3Step);
  co_await AwaitBuilt(TownHallSpot(), 3, *_townHallBuildSpotHintIcon);
  co_await Tell(_buildBarrackStep, _timeBeforeShowing);
  BuildSpot& barrack = _layout->Spot(_barrackBuildSpot);
  co_await AwaitBuilt(barrack, 1, *_barrackBuildSpotHintIcon);
  // The building is sure to exist once the wait above has ended. The spawner must be set before
  // the next step is told, because CloseTapSoldiersToMoveStep uses it unchecked.
  _barrackPlayerUnitSpawner = barrack.SpawnedBuilding()->FindInChildren<PlayerUnitSpawner>();
  co_await Tell(_moveSoldiersStep, _timeBeforeShowing);
}

// Swaps two hints until the soldiers have been placed: one for selecting them while they aren't
// selected, the other for choosing a place while they are.
void TutorialManager::CloseTapSoldiersToMoveStep() {
  const auto showHints = [this](bool selected) {
    _selectSoldiersHintIcon->SetActive(!selected);
    _placeSoldiersHintIcon->SetActive(selected);
  };
  _barrackPlayerUnitSpawner->OnSelected.Subscribe(this, [showHints] { showHints(true); });
  _barrackPlayerUnitSpawner->OnUnselected.Subscribe(this, [showHints] { showHints(false); });
  _barrackPlayerUnitSpawner->OnPlaced.Subscribe(this, &TutorialManager::HandleSoldiersPlaced);
}

void TutorialManager::HandleSoldiersPlaced() {
  // All three subscriptions end with the first placing, so that later selections don't bring the
  // hints back and later placings aren't praised again.
  _barrackPlayerUnitSpawner->OnSelected.Unsubscribe(this);
  _barrackPlayerUnitSpawner->OnUnselected.Unsubscribe(this);
  _barrackPlayerUnitSpawner->OnPlaced.Unsubscribe(this);
  _selectSoldiersHintIcon->Hide();
  _placeSoldiersHintIcon->Hide();
  Run(Tell(_soldiersMovedStep, _timeBeforePraise));
}

Sequence TutorialManager::Tell(Ref<Button> step, float delay) {
  if (delay > 0) co_await Seconds(delay);
  while (!IsQuiet()) co_await NextFrame();
  // Set before the step is shown, so that another sequence waiting for quiet finds this step open
  // and holds its own back.
  _lastStep = step;
  step->GetEntity().Show();
  while (step->GetEntity().IsActive()) co_await NextFrame();
}

Sequence TutorialManager::OpenDay(int money, Ref<Button> step) {
  co_await Seconds(LevelManager::Instance().CameraTransitionDuration());
  LevelManager::Instance().SetMoney(money);
  co_await Tell(step, 0);
}

Sequence TutorialManager::OpenNight(Ref<Button> step) {
  co_await Seconds(LevelManager::Instance().CameraTransitionDuration());
  // This sequence leaves the game paused; it goes on when PauseTime is called with false.
  PauseTime(true);
  step->SetInteractable(false);
  step->GetEntity().Show();
  // Game time stands still here, so a wait in game time would never end and the button would stay
  // locked.
  co_await RealSeconds(_timeBeforeClose);
  step->SetInteractable(true);
}

// Checks the goals afresh each frame, so a hint returns as soon as its building can be paid for.
// The list is taken by value because the sequence outlives the call, and a reference to the
// caller's temporary list would dangle.
Sequence TutorialManager::AwaitBuilt(std::vector<Goal> goals) {
  const auto stands = [](const Goal& goal) {
    const Building* building = goal.spot->SpawnedBuilding();
    // A higher level counts too: a level 2 building meets a goal of level 1.
    return building && building->Level() >= goal.level;
  };
  while (true) {
    for (const Goal& goal : goals) {
      // A player who has spent the money on something else goes on without it, and may catch up tomorrow.
      const bool tooDear = !stands(goal) && goal.spot->BuildCost() > LevelManager::Instance().Money();
      if (tooDear && IsQuiet()) OfferNight();
      goal.hint->SetPosition(goal.spot->Position());
      goal.hint->SetActive(!stands(goal) && !tooDear);
    }
    // Tested after the hints have been updated, so that the last pass hides them before the
    // sequence ends.
    if (std::ranges::all_of(goals, stands)) co_return;
    co_await NextFrame();
  }
}

Sequence TutorialManager::AwaitBuilt(BuildSpot& spot, int level, Entity& hint) {
  return AwaitBuilt({{spot, level, hint}});
}

bool TutorialManager::IsQuiet() const {
  const WaveManager& waves = WaveManager::Instance();
  const bool stepOpen = _lastStep && _lastStep->GetEntity().IsActive();
  return !waves.WaveInProgress() && !waves.WaveTransitionInProgress() && !stepOpen;
}

}  // namespace bk
