/*
 * Waits for the last night to be won or the town hall's health to run out, and settles the level
 * on whichever comes first. `End` branches by the kind of level: chapter and gold rush levels are
 * paid and saved at once, then the end screen opens. An online level goes through a sequence that
 * waits for the server before paying. Rewards given through `GiveReward` reach both the player's
 * balance and the list of earned rewards.
 */
#include "level/flow/level_results.h"

#include "combat/buildings/building.h"
#include "combat/health/health_system.h"
#include "core/save/save_manager.h"
#include "core/services/analytics_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "level/building/build_spot.h"
#include "level/flow/day_night_cycle.h"
#include "level/flow/level_reports.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "online/online_manager.h"
#include "powers/blood_trials/blood_trial_data.h"

namespace bk {
namespace {

// True for the level at the front of the campaign, where milestones and the first win still count.
// Once `AdvanceCampaign` has run, the level just won no longer passes.
bool IsReachedLevel(const ChapterLevelData& level) {
  return GameManager::Instance().GetLevelStatus(level) == ChapterLevelData::LevelProgession::Reached;
}

void AdvanceCampaign() {
  GameManager& game = GameManager::Instance();
  const int nextLevel = game.LevelReachedIndex() + 1;
  // In a chapter of 4 levels, winning index 3 makes the next one 4, which is no index, so progress
  // moves to level 0 of the following chapter.
  if (HasIndex(game.ReleasedChapters()[game.ChapterReachedIndex()]->Levels(), nextLevel)) {
    game.SetLevelReachedIndex(nextLevel);
  } else {
    game.SetChapterReachedIndex(game.ChapterReachedIndex() + 1);
    game.SetLevelReachedIndex(0);
    // The reached chapter may lie beyond the released ones, and then the selection stays where it
    // was.
    if (game.IsChapterReachedReleased()) game.SelectedChapterIndex = game.ChapterReachedIndex();
  }
  // The record belongs to the level left behind. Kept, it would hold back the milestones of the
  // new one.
  game.SetLevelReachedHighestWaveCompleted(0);
}

void ShowEndScreen(bool won) {
  LevelManagerUI& hud = LevelManagerUI::Instance();
  won ? hud.ShowLevelWon() : hud.ShowLevelLost();
}

}  // namespace

REGISTER_TYPE(LevelResults)

void LevelResults::WatchForTheEnd() {
  _levelStartRealtime = Time::RealNow();
  WaveManager::Instance().OnLevelWon.Subscribe(this, [this] { End(true); });
  // The town hall does not exist yet, so its health can be watched only once it is built.
  // Subscribing once keeps later builds on the spot from adding a second watcher.
  LevelManager::Instance().TownHallBuildSpot().OnBuildingBuilt.SubscribeOnce(
      this, [this](const BuildSpot::OnBuildingBuiltEventArgs& built) {
        built.BuiltBuilding.GetHealthSystem().OnHealthDepleted.Subscribe(this, [this] { End(false); });
      });
}

void LevelResults::CheckForWaveRewards(bool levelCompleted) {
  GameManager& game = GameManager::Instance();
  const auto* level = As<ChapterLevelData>(game.SelectedLevel);
  if (game.IsTesting() || !level || !IsReachedLevel(*level)) return;

  WaveManager& waves = WaveManager::Instance();
  // The wave index counts from 0, so it equals the nights already completed: 2 during the third.
  // After the final win it still points at the last wave, hence the full count.
  const int nights = levelCompleted ? CountOf(waves.Waves()) : waves.CurrentWaveIndex();
  // Only a new best goes on. With 5 nights on record, another attempt is paid nothing here until
  // its sixth.
  if (nights <= game.LevelReachedHighestWaveCompleted()) return;
  // The match is exact, so this has to be called as each night is completed. A jump from 3 to 5
  // would pass over a reward set at 4.
  if (nights == level->WaveToComplete1()) GiveReward(level->WaveReward1());
  if (nights == level->WaveToComplete2()) GiveReward(level->WaveReward2());
  game.SetLevelReachedHighestWaveCompleted(nights);
  SaveManager::Instance().Save();
}

void LevelResults::GiveReward(CurrencyAmount reward) {
  // Doubled before it is booked, so that the earned list shows what was really paid: 50 of a
  // doubled currency appears as 100.
  if (GameManager::IsCurrency2x(reward.GetCurrencyType())) reward = reward.Times(2);
  GameManager::Instance().GetCurrencyData(reward.GetCurrencyType()).Add(reward.Amount());
  AddToEarnedRewards(reward);
}

void LevelResults::End(bool won) {
  // Sets the flag and reads its old value in one go, so a town hall that falls after the victory
  // changes nothing.
  if (std::exchange(_isOver, true)) return;
  GameManager& game = GameManager::Instance();
  WaveManager& waves = WaveManager::Instance();
  game.FirstDrawPerkDatas.clear();
  if (!won) {
    waves.Concede();
    // A lost level must not be resumed from its saved session.
    SaveManager::Instance().ClearCurrentLevelSession();
  }

  if (auto* level = As<ChapterLevelData>(game.SelectedLevel)) {
    if (won) {
      WinChapterLevel(*level);
    } else if (IsReachedLevel(*level)) {
      AnalyticsManager::Instance().LevelLostBeforeFirstCompletion(game.ChapterReachedIndex(), game.LevelReachedIndex(),
                                                                  waves.CurrentWaveIndex());
    }
  } else if (const auto* goldRush = As<GoldRushLevelData>(game.SelectedLevel)) {
    won ? WinGoldRushLevel(*goldRush) : LoseGoldRushLevel(*goldRush);
  }

  if (As<OnlineLevelData>(game.SelectedLevel)) {
    // A win on the last of 10 waves has index 9 and counts 10 completed; a defeat in that wave
    // counts 9.
    Run(OnlineLevelOver(waves.CurrentWaveIndex() + (won ? 1 : 0), won));
  } else {
    ShowEndScreen(won);
  }
  DayNightCycle::StopAmbience();
}

void LevelResults::WinChapterLevel(ChapterLevelData& level) {
  GameManager& game = GameManager::Instance();
  // Comes before the campaign advances, since milestones are paid only while this is still the
  // reached level.
  CheckForWaveRewards(true);
  // Stored now because `AdvanceCampaign` changes the answer, which is needed again for the report.
  game.WonChapterLevelFirstTime = IsReachedLevel(level);
  if (game.WonChapterLevelFirstTime) {
    GiveRewards(level.FirstWinRewards());
    AdvanceCampaign();
  } else {
    GiveRewards(level.ReplayRewards());
    // Blood trials count only on a replay, not on the first win.
    CompleteBloodTrials(level);
  }
  SaveManager::Instance().Save();
  if (game.WonChapterLevelFirstTime) {
    ReportFirstWin(game.GetChapterIndex(level), game.GetLevelIndex(level), SecondsPlayed());
  }
}

// The rewards are a ladder: the third trial that is won pays the third reward, whichever trial it is.
void LevelResults::CompleteBloodTrials(ChapterLevelData& level) {
  const GameManager& game = GameManager::Instance();
  for (const BloodTrialData* trial : level.SelectedBloodTrials()) {
    // Counted before the flag is raised, so it serves as a 0-based index: with two trials done, it
    // is 2 and picks the third reward.
    const int completedBefore = level.GetBloodTrialsCompletedAmount();
    // A trial completed earlier is skipped without pay. The selected trials must come from the
    // level's own list, as their place in it picks the flag.
    if (std::exchange(level.CompletedBloodTrials().at(IndexOf(level.BloodTrials(), trial)), true)) continue;
    AnalyticsManager::Instance().BloodTrialCompletedFirstTime(game.GetChapterIndex(level), game.GetLevelIndex(level),
                                                              trial->AnalyticsName());
    GiveReward(level.BloodTrialsRewards()[completedBefore]);
  }
}

void LevelResults::WinGoldRushLevel(const GoldRushLevelData& level) {
  GoldRushData& goldRush = GameManager::Instance().GetGoldRushData();
  // Read before the progress moves on, so that the report names the level just won.
  const int levelIndex = goldRush.LevelReachedIndex();
  GiveRewards(level.FirstWinRewards());
  goldRush.SetLevelReachedIndex(levelIndex + 1);
  SaveManager::Instance().Save();
  ReportGoldRushWin(levelIndex, SecondsPlayed());
}

void LevelResults::LoseGoldRushLevel(const GoldRushLevelData& level) {
  for (const CurrencyAmount& prize : level.FirstWinRewards()) {
    // With the default divisor a prize of 100 pays 25, or 50 if its currency is doubled. The level
    // reached stays as it is.
    GiveReward({prize.GetCurrencyType(), prize.Amount() / _goldRushLossDivisor});
  }
  SaveManager::Instance().Save();
  AnalyticsManager::Instance().GoldRushLevelLost(GameManager::Instance().GetGoldRushData().LevelReachedIndex(),
                                                 WaveManager::Instance().CurrentWaveIndex());
}

Sequence LevelResults::OnlineLevelOver(int wavesCompleted, bool levelWon) {
  GameManager& game = GameManager::Instance();
  OnlineManager& online = OnlineManager::Instance();
  // Holding shared ownership keeps the level data alive while the sequence is suspended.
  const std::shared_ptr<OnlineLevelData> level = online.CurrentOnlineLevelData();
  level->CurrentPlayer().wavesCompleted = wavesCompleted;
  const int placement = level->GetCurrentPlayerPlacement(wavesCompleted);

  // Started on the online manager and not awaited here; only the points update below decides how
  // the sequence goes on.
  online.Run(online.InsertLevelPlay(wavesCompleted));
  const auto report = co_await online.OnlineOverlay().During(online.UpdatePoints(wavesCompleted, placement));
  if (!report.success) {
    LevelManagerUI::Instance().OnClickMainMenu();
    game.SpawnToast(game.SomethingWentWrongLocalizedString());
    co_return;
  }

  level->UpdatedPoints = report.data;
  // The rank is looked up by the points from before this play, so a promotion does not raise the
  // pay for the play that earned it.
  level->CoinReward = online.GetRank(report.data.oldPoints).CoinsForPlay(wavesCompleted, placement, levelWon);
  // Added straight to the balance, so it is neither doubled nor listed in `EarnedRewards`.
  game.Coins().Add(level->CoinReward);
  SaveManager::Instance().Save();
  ShowEndScreen(levelWon);
}

void LevelResults::GiveRewards(std::span<const CurrencyAmount> rewards) {
  for (const CurrencyAmount& reward : rewards) GiveReward(reward);
}

// Keeps one entry per currency: 50 and then 30 coins become a single 80. The sum stops at the
// limit instead of overflowing.
void LevelResults::AddToEarnedRewards(CurrencyAmount reward) {
  const auto earned = std::ranges::find(_earnedRewards, reward.GetCurrencyType(), &CurrencyAmount::GetCurrencyType);
  if (earned == _earnedRewards.end()) {
    _earnedRewards.push_back(reward);
  } else {
    earned->SetAmount(SaturatingSum(earned->Amount(), reward.Amount()));
  }
}

// The cast drops the fraction, so 89.9 seconds count as 89.
int LevelResults::SecondsPlayed() const { return static_cast<int>(Time::RealNow() - _levelStartRealtime); }

}  // namespace bk
