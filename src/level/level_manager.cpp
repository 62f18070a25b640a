/*
 * Runs a battle level's cycle of day and night. `OnFirstFrame` subscribes to the wave and perk
 * events: a started wave runs `BeginNight`, a won one runs `BeginDay`, which pays the player and
 * then offers a perk draw or opens the day. `HandDayToPlayer` is where the wait ends, reached
 * directly after a won wave or through the perk events after a draw. Input is blocked during the
 * transitions, and a saved session is restored in two steps, its money in `OnCreate` and its
 * buildings in the first `OnFrame`.
 */
#include "level/level_manager.h"

#include "combat/buildings/house_data.h"
#include "combat/buildings/market_data.h"
#include "combat/buildings/mill_data.h"
#include "combat/buildings/mine_data.h"
#include "combat/buildings/town_hall.h"
#include "combat/hero/player.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/camera/camera_controller.h"
#include "level/flow/day_night_cycle.h"
#include "level/flow/level_results.h"
#include "level/hud/level_manager_ui.h"
#include "level/input/level_taps.h"
#include "level/waves/wave_manager.h"
#include "online/level/online_level_popup_ui.h"
#include "online/level/online_level_start_popup_ui.h"
#include "powers/blood_trials/blood_trial.h"
#include "powers/blood_trials/blood_trial_data.h"
#include "powers/perks/perk_manager.h"

namespace bk {
namespace {

/// Lets the player see the level before the ranked start popup covers it.
constexpr float kStartPopupDelay = 0.2F;

// A plain switch that doesn't count its callers: the first call with false lifts the block,
// however many turned it on.
void BlockInput(bool blocked) { LevelManagerUI::Instance().UIInputBlocker().SetActive(blocked); }

}  // namespace

REGISTER_TYPE(LevelManager)

void LevelManager::SetMoney(int money) {
  _money = money;
  OnMoneyChanged.Raise();
}

void LevelManager::SetIncome(int income) {
  _income = income;
  OnIncomeChanged.Raise();
}

void LevelManager::AddBuilding(Building& building) {
  _spawnedBuildings.emplace_back(building);
  // Stored before the event, so that listeners already find the town hall through
  // `SpawnedTownHall`.
  if (auto* townHall = As<TownHall>(&building)) _spawnedTownHall = townHall;
  OnBuildingAdded.Raise({building});
}

bool LevelManager::IsBuildingDataEconomyBuilding(const BuildingData* data) {
  return As<HouseData>(data) || As<MarketData>(data) || As<MillData>(data) || As<MineData>(data);
}

void LevelManager::HandleLevelStart() {
  // When a draw starts, dragging stays off here, and `HandDayToPlayer` allows it once a perk is
  // selected or the draw is skipped.
  if (!TryDrawPerks()) CameraController::Instance().SetCanDrag(true);
}

void LevelManager::HandleWaveWon() {
  if (!TryDrawPerks()) HandDayToPlayer();
}

void LevelManager::HandleSelectUnit(ISelectable& unit) { Get<LevelTaps>().HandleSelectUnit(unit); }
ISelectable* LevelManager::CurrentSelectedUnit() const { return Get<LevelTaps>().CurrentSelectedUnit(); }
float LevelManager::CameraSizeDay() const { return Get<DayNightCycle>().CameraSizeDay(); }
float LevelManager::CameraSizeNight() const { return Get<DayNightCycle>().CameraSizeNight(); }
Vec2 LevelManager::TownHallView() const {
  return CameraController::Instance().DayViewOf(*_townHallBuildSpot, CameraSizeDay());
}
float LevelManager::CameraTransitionDuration() const { return Get<DayNightCycle>().CameraTransitionDuration(); }
const std::vector<CurrencyAmount>& LevelManager::EarnedRewards() const { return Get<LevelResults>().EarnedRewards(); }
bool LevelManager::IsOver() const { return Get<LevelResults>().IsOver(); }

void LevelManager::OnCreate() {
  // An object that doesn't become the instance stops here, with its player and town hall spot
  // unset.
  if (!ClaimInstance()) return;
  const GameManager& game = GameManager::Instance();
  _isTutorial = !game.IsLevelTutorialCompleted();
  if (const auto& session = game.LoadedLevelSession()) {
    _restore.emplace(*session);
    SetMoney(session->money);
  }
  for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
    // The level needs such a spot: the hero's place by day and the day's view are both taken from
    // it. If there were several, the last one found would count.
    if (spot->IsBuildingTownHall()) _townHallBuildSpot = spot;
  }
  _player = World::FindFirst<Player>();
  _player->SetupHeroAndGear();
  _multipliers = SetUpLevelMultipliers(_testData);
}

void LevelManager::OnFirstFrame() {
  Get<LevelResults>().WatchForTheEnd();
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { Run(BeginNight()); });
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { Run(BeginDay()); });
  // Either way out of a draw leads to the same hand-over. Without both, a skipped or a finished
  // draw would leave the day unopened.
  PerkManager::Instance().OnPerkSelected.Subscribe(this, &LevelManager::HandDayToPlayer);
  PerkManager::Instance().OnDrawSkipped.Subscribe(this, &LevelManager::HandDayToPlayer);

  BringHeroHome();
  Get<DayNightCycle>().OpenOn(TownHallView());
  if (As<OnlineLevelData>(GameManager::Instance().SelectedLevel)) {
    Run(ShowOnlineLevelStartPopup());
  } else {
    HandleLevelStart();
  }
  SpawnBloodTrials();
}

void LevelManager::OnFrame() {
  // Does its work once, on the first frame after a session was loaded. `_restore` stays set during
  // the rebuilding, so `IsRestoringLevelSession` is true for whatever that calls, and it must be
  // emptied before the save below.
  if (!_restore) return;
  _restore->RebuildBuildings();
  _restore.reset();
  // A level that was killed at dawn deals its cards while it is being restored, when nothing can be saved.
  if (!PerkManager::Instance().CurrentDrawnPerkDatas().empty()) SaveManager::Instance().TrySaveLevelSession();
}

Sequence LevelManager::ShowOnlineLevelStartPopup() {
  // Keeps taps off the level during the short wait, and lets go before the popup needs them.
  BlockInput(true);
  co_await Seconds(kStartPopupDelay);
  BlockInput(false);
  LevelManagerUI::Instance().OnlineLevelStartPopup().GetEntity().Show();
}

void LevelManager::SpawnBloodTrials() {
  const GameManager& game = GameManager::Instance();
  const auto* level = As<ChapterLevelData>(game.SelectedLevel);
  // Past this line either the game is testing or `level` is set, so the loop may follow `level`
  // whenever it isn't testing. Other kinds of level have no trials.
  if (!game.IsTesting() && !level) return;
  for (const BloodTrialData* trial : game.IsTesting() ? _testData.BloodTrials() : level->SelectedBloodTrials()) {
    _spawnedBloodTrials.emplace_back(trial->GetBloodTrial().Spawn());
  }
}

Sequence LevelManager::BeginNight() {
  BlockInput(true);
  LevelManagerUI::Instance().OnClickResume();
  co_await Get<DayNightCycle>().FallNight(_player->Position());
  // The wave transition counts as over only once the night has fallen, and input comes back after
  // that.
  WaveManager::Instance().SetWaveTransitionInProgress(false);
  BlockInput(false);
}

Sequence LevelManager::BeginDay() {
  BlockInput(true);
  LevelManagerUI::Instance().OnClickResume();
  // Rewards and pay are settled and the hero is moved before the wait, so they are done by the
  // time dawn has broken.
  Get<LevelResults>().CheckForWaveRewards(false);
  AddMoney(NightPay());
  BringHeroHome();
  co_await Get<DayNightCycle>().BreakDay(TownHallView());
  if (As<OnlineLevelData>(GameManager::Instance().SelectedLevel)) {
    // Online levels get input back at once for the popup, and `HandleWaveWon` isn't called here.
    // On other levels the block lasts until `HandDayToPlayer`, through a perk draw if there is
    // one.
    BlockInput(false);
    LevelManagerUI::Instance().OnlineLevelPopup().ShowWaveWon();
  } else {
    HandleWaveWon();
  }
}

int LevelManager::NightPay() const {
  const GameManager& game = GameManager::Instance();
  const int nightsWon = WaveManager::Instance().CurrentWaveIndex();
  const bool isGoldRush =
      game.IsTesting() ? _testData.IsGoldRush() : As<GoldRushLevelData>(game.SelectedLevel) != nullptr;
  // Comes before the tutorial check, so a gold rush pays by its own table in any case. While
  // testing, the test data decides and the selected level is ignored.
  if (isGoldRush) return EntryForLevel(_goldRushWaveMoneys, nightsWon);
  // The first night pays 3, and each after it one more.
  return _isTutorial ? 0 : nightsWon + 2;
}

void LevelManager::BringHeroHome() {
  _player->GetEntity().SetPosition(_townHallBuildSpot->Position() + _heroHomeOffset);
  LevelManagerUI::Instance().SpawnPlayerHeroBubbleMarker();
}

// True means that a draw has been started, not that it is finished: it runs on as a sequence. The
// caller must then leave the opening of the day to the perk events.
bool LevelManager::TryDrawPerks() {
  PerkManager& perks = PerkManager::Instance();
  if (!perks.CheckIfPerkSelection()) return false;
  Run(perks.DrawPerks(false));
  return true;
}

void LevelManager::HandDayToPlayer() {
  WaveManager& waves = WaveManager::Instance();
  // Ends the transition that a won wave began. After a draw on the first day it does the same, but
  // the wave index is still 0 and the button stays away.
  waves.SetWaveTransitionInProgress(false);
  BlockInput(false);
  CameraController::Instance().SetCanDrag(true);
  // On the first day it is the town hall's building that brings the button.
  if (!_isTutorial && waves.CurrentWaveIndex() != 0) LevelManagerUI::Instance().StartWaveButton().Show();
}

}  // namespace bk
