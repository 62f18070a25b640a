/*
 * Plays levels through to a win, a loss or a resumed session and checks what stays behind: money,
 * rewards, progress, the save and the analytics reports. StartNight() and WinNight() go in turn,
 * the last night won ends the level, and EarnedRewards() is read after the outcome. Several tests
 * first write small figures into the shared level data, so that a sum tells which rewards were
 * paid. Coins and amber come out doubled, chest keys don't.
 */
#include <fmt/format.h>

#include "combat/buildings/tower_data.h"
#include "combat/buildings/town_hall.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/base/clock.h"
#include "engine/content/binder.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/scene/world.h"
#include "level/camera/camera_controller.h"
#include "level/hud/level_manager_ui.h"
#include "level/scenery/torch.h"
#include "powers/perks/perk.h"
#include "powers/perks/perk_manager.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using enum CurrencyType;

class LevelFlowTest : public LevelFixture {
 protected:
  void PlayNights(int count) {
    for (int i = 0; i < count; ++i) {
      StartNight();
      WinNight();
    }
  }
  bool HasSavedSession() const { return ReadSave(SaveManager::kLevelSessionKey).has_value(); }

  /// What analytics has been sent since the last call.
  std::vector<std::string> TakeReports() {
    constexpr std::string_view kTag = "[Analytics] ";
    std::vector<std::string> reports;
    // _linesRead moves past every line, report or not, and keeps its place between calls, so a
    // call whose result is dropped still clears what came before.
    for (; _linesRead < log.Lines().size(); ++_linesRead) {
      const std::string& line = log.Lines()[_linesRead];
      if (line.starts_with(kTag)) reports.push_back(line.substr(kTag.size()));
    }
    return reports;
  }

  /// Gives the reached level's data rewards that a test can tell apart.
  static ChapterLevelData& SecondLevel() {
    // Worked through with the doubling: night 1 gives 5 amber, shown as 10; night 3 and the first
    // win together 20 + 100 coins, shown as 240; a replay 7, shown as 14.
    return Rewrite(*Game().ReleasedChapters()[0]->Levels()[1], R"(
      firstWinRewards: [{currencyType: Coin, amount: 100}, {currencyType: GoldChestKey, amount: 1}]
      replayRewards: [{currencyType: Coin, amount: 7}]
      waveToComplete1: 1
      waveReward1: {currencyType: Amber, amount: 5}
      waveToComplete2: 3
      waveReward2: {currencyType: Coin, amount: 20})");
  }
  // Changes the object in place and returns it, so whatever already points to it, such as the
  // game's list of levels, works with the new fields.
  template <class T>
  static T& Rewrite(T& object, const std::string& fields) {
    Binder binder;
    object.GetTypeInfo().Read(object, Node::Parse(fields, "test"), binder);
    return object;
  }

 private:
  std::size_t _linesRead = 0;
};

TEST_F(LevelFlowTest, NightFallsAndTheDayComesBackWithItsPay) {
  StartLevel({.money = 0, .rows = "..i....kk....Z ...........~~~ ...........~~~ ...........~~~"});
  Light2D& torch = *World::FindFirst<Torch>()->FindInChildren<Light2D>();
  LevelManagerUI& hud = LevelManagerUI::Instance();
  const Vec2 home = Hero().Position();
  EXPECT_EQ(torch.Intensity(), 0);

  // Clicked directly and not through StartNight(), so that the input blocker can be seen before
  // any frame has passed.
  hud.OnClickStartWave();
  EXPECT_TRUE(hud.UIInputBlocker().IsActive());
  RunFor(1.1);
  EXPECT_FALSE(hud.UIInputBlocker().IsActive());
  EXPECT_GT(torch.Intensity(), 0.5F);
  EXPECT_EQ(Camera::Main()->OrthographicSize(), 6);
  // Moved by hand to show that the night's camera follows the hero; it is also what makes his
  // return home after the night worth checking.
  Hero().GetEntity().SetPosition(home + Vec2(-2, 0));
  Frames(2);
  EXPECT_LT(Distance(Camera::Main()->Position(), Hero().Position()), 0.01F);

  WinNight();
  EXPECT_EQ(Level().Money(), 3);
  EXPECT_EQ(torch.Intensity(), 0);
  EXPECT_EQ(Camera::Main()->OrthographicSize(), 8);
  EXPECT_LT(Distance(Hero().Position(), home), 0.01F);
  EXPECT_TRUE(hud.StartWaveButton().IsActive());
  EXPECT_TRUE(CameraController::Instance().CanDrag());
  PlayNights(1);
  EXPECT_EQ(Level().Money(), 7);
}

TEST_F(LevelFlowTest, TheTutorialPaysNothingForANight) {
  StartLevel({.money = 0, .level = Game().ReleasedChapters()[0]->Levels()[0]});
  PlayNights(1);
  EXPECT_TRUE(Level().IsTutorial());
  EXPECT_EQ(Level().Money(), 0);
  EXPECT_FALSE(HasSavedSession());
}

TEST_F(LevelFlowTest, MilestonesArePaidOnceOverAllAttemptsAndAWinMovesOn) {
  ChapterLevelData& level = SecondLevel();
  StartLevel();
  PlayNights(1);
  LoseLevel();
  EXPECT_THAT(Level().EarnedRewards(), ElementsAre(CurrencyAmount(Amber, 10)));
  EXPECT_EQ(Game().LevelReachedHighestWaveCompleted(), 1);

  const int coins = Game().GetCurrencyData(Coin).Amount();
  StartLevel();
  PlayNights(3);
  // (100 + 20) * 2 = 240 coins. The amber for night 1 is missing, as the lost attempt has already
  // been paid for it.
  EXPECT_THAT(Level().EarnedRewards(), ElementsAre(CurrencyAmount(Coin, 240), CurrencyAmount(GoldChestKey, 1)));
  EXPECT_EQ(Game().GetCurrencyData(Coin).Amount(), coins + 240);
  EXPECT_EQ(Game().GetLevelStatus(level), ChapterLevelData::LevelProgession::Completed);
  // The record belongs to the level reached, which is now the next one, so it starts again from 0.
  EXPECT_EQ(Game().LevelReachedHighestWaveCompleted(), 0);
  EXPECT_TRUE(Game().WonChapterLevelFirstTime);
  EXPECT_FALSE(HasSavedSession());

  StartLevel();
  PlayNights(3);
  EXPECT_THAT(Level().EarnedRewards(), ElementsAre(CurrencyAmount(Coin, 14)));
  EXPECT_FALSE(Game().WonChapterLevelFirstTime);
}

TEST_F(LevelFlowTest, BloodTrialsPayByHowManyAreCompletedNotByWhich) {
  Content& content = Content::Instance();
  content.Provide("templates/ban.yaml", "CantBuildBuilding: {buildingData: buildings/mine}");
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    content.Provide(fmt::format("data/{}.yaml", name), "{type: BloodTrialData, bloodTrial: ban}");
  }
  // The amounts are 1, 10, 100, 1 and 1, with *coin repeating the first entry, so the total shows
  // which places in the list were paid.
  ChapterLevelData& level = Rewrite(SecondLevel(), R"(
    replayRewards: []
    bloodTrials: [a, b, c, d, e]
    bloodTrialsRewards: [&coin {currencyType: Coin, amount: 1}, {currencyType: Coin, amount: 10},
                         {currencyType: Coin, amount: 100}, *coin, *coin])");
  // Puts the player past this level, whose index is 1, so no first win is paid.
  Game().SetLevelReachedIndex(2);
  level.CompletedBloodTrials()[2] = true;
  level.SelectedBloodTrials() = {level.BloodTrials()[4], level.BloodTrials()[2], level.BloodTrials()[3]};
  StartLevel({.nights = {"Z: marcher"}});
  ResumeLevel();
  EXPECT_EQ(Level().SpawnedBloodTrials().size(), 3U);
  PlayNights(1);
  // One trial was completed before and two are new, which makes them the second and third: (10 +
  // 100) * 2 = 220. Paid by their own places, 3 and 4, they would give just (1 + 1) * 2 = 4.
  EXPECT_THAT(Level().EarnedRewards(), ElementsAre(CurrencyAmount(Coin, 220)));
  EXPECT_THAT(level.CompletedBloodTrials(), ElementsAre(false, false, true, true, true));
  // Two, as the trial completed earlier isn't reported again.
  EXPECT_THAT(TakeReports(), Contains(StartsWith("progression complete Chapter_1:Level_2:")).Times(2));
}

TEST_F(LevelFlowTest, WinningTheLastLevelLeavesTheReleasedChapters) {
  const auto& chapters = Game().ReleasedChapters();
  Game().SetChapterReachedIndex(static_cast<int>(chapters.size()) - 1);
  Game().SetLevelReachedIndex(static_cast<int>(chapters.back()->Levels().size()) - 1);
  StartLevel({.nights = {"Z: marcher"}, .level = chapters.back()->Levels().back()});
  PlayNights(1);
  EXPECT_FALSE(Game().IsChapterReachedReleased());
  EXPECT_EQ(Game().LevelReachedIndex(), 0);
  EXPECT_EQ(Game().SelectedChapterIndex, -1);
}

TEST_F(LevelFlowTest, TheFirstOutcomeHolds) {
  SecondLevel();
  StartLevel();
  StartNight();
  // The enemy is dead but the day hasn't come yet, so the win of the night is still pending when
  // the level is lost.
  Kill(World::FindFirst<Enemy>()->Get<HealthSystem>());
  LoseLevel();
  // As on a ranked level, where time runs on while the result is reported.
  Time::SetScale(1);
  RunFor(3);
  EXPECT_EQ(Waves().CurrentWaveIndex(), 0);
  EXPECT_THAT(Level().EarnedRewards(), IsEmpty());
  EXPECT_FALSE(HasSavedSession());

  StartLevel();
  LoseLevel();
  // Building by day would save the session; after the defeat it mustn't.
  Build("house");
  EXPECT_FALSE(HasSavedSession()) << "a town hall that falls by day";

  auto& goldRush =
      Rewrite(*Game().GetGoldRushData().GoldRushLevels()[0], "firstWinRewards: [{currencyType: Coin, amount: 40}]");
  StartLevel({.nights = {"Z: marcher"}, .level = &goldRush});
  PlayNights(1);
  // A loss after the win mustn't cut the pay to a quarter: 40 * 2 = 80 stays.
  LoseLevel();
  EXPECT_THAT(Level().EarnedRewards(), ElementsAre(CurrencyAmount(Coin, 80)));
  EXPECT_EQ(Game().GetGoldRushData().LevelReachedIndex(), 1);
}

TEST_F(LevelFlowTest, TheGoldRushPaysNightsByItsTableAndALossAQuarter) {
  auto& level = Rewrite(*Game().GetGoldRushData().GoldRushLevels()[0],
                        "firstWinRewards: [{currencyType: Coin, amount: 30}, {currencyType: Amber, amount: 3}]");
  Game().SetLevelReachedIndex(1);
  StartLevel({.money = 0, .managerFields = "goldRushWaveMoneys: [20, 300]", .level = &level});
  PlayNights(2);
  EXPECT_EQ(Level().Money(), 320);
  LoseLevel();
  // A quarter of 30 is 7.5, cut to 7 and then doubled to 14; doubling first would give 15. A
  // quarter of 3 is cut to 0, and the amber stays in the list with that amount.
  EXPECT_THAT(Level().EarnedRewards(), ElementsAre(CurrencyAmount(Coin, 14), CurrencyAmount(Amber, 0)));
  EXPECT_EQ(Game().GetGoldRushData().LevelReachedIndex(), 0);
}

TEST_F(LevelFlowTest, AnalyticsHearsOfAChapterLevelUntilItsFirstWinAndOfEveryGoldRush) {
  const auto play = [this](int nightsWon, BaseLevelData* level = nullptr) {
    StartLevel({.nights = {"Z: marcher", "Z: marcher"}, .level = level});
    // Drops what starting the level has reported, so the result covers the nights and the outcome
    // alone.
    TakeReports();
    PlayNights(nightsWon);
    // The level has two nights, so it is over by itself after two won and has to be lost
    // otherwise.
    if (!Level().IsOver()) LoseLevel();
    return TakeReports();
  };
  Game().TowerUpgradeData().SetCurrentLevel(4);
  const std::string towers = Game().TowerUpgradeData().AnalyticsName();
  const std::size_t gear = Game().EquippedGear().size();
  const std::size_t trainingAndTown = 3 + 6;

  EXPECT_THAT(play(1), ElementsAre("progression fail Chapter_1:Level_2:Wave_2"));
  const auto firstWin = play(2);
  // One report of progress, two for each piece of gear and nine for training and town; the gold
  // rush below has just one per piece.
  ASSERT_THAT(firstWin, SizeIs(1 + 2 * gear + trainingAndTown));
  EXPECT_EQ(firstWin[0], "progression complete Chapter_1:Level_2 = 5");
  EXPECT_THAT(firstWin[1], StartsWith("design LevelCompletedFirstTimeGearEquipped:Chapter_1:"));
  EXPECT_THAT(firstWin,
              Contains("design LevelCompletedFirstTimeTownUpgradeLevel:Chapter_1:Level_2:" + towers + " = 4"));
  EXPECT_THAT(play(2), IsEmpty());
  EXPECT_THAT(play(0), IsEmpty());

  BaseLevelData* goldRush = Game().GetGoldRushData().GoldRushLevels()[0];
  EXPECT_THAT(play(0, goldRush), ElementsAre("progression fail GoldRush:Level_1:Wave_1"));
  const auto rushWin = play(2, goldRush);
  ASSERT_THAT(rushWin, SizeIs(1 + gear + trainingAndTown));
  EXPECT_EQ(rushWin[0], "progression complete GoldRush:Level_1 = 5");
  EXPECT_THAT(rushWin, Contains("design GoldRushLevelCompletedTownUpgradeLevel:Level_1:" + towers + " = 4"));
}

TEST_F(LevelFlowTest, EachLevelStartsFromTheTownUpgradesAlone) {
  auto& tower = Content::LoadAsset<TowerData>("buildings/tower");
  // Stands for a bonus left on the shared asset by an earlier level; StartLevel() has to replace
  // it.
  tower.SetHealthMultiplier(50);
  Game().TowerUpgradeData().SetCurrentLevel(4);
  StartLevel();
  EXPECT_GT(tower.HealthMultiplier(), 1);
  EXPECT_EQ(tower.HealthMultiplier(), Game().TowerUpgradeData().GetTotalPctToMultiplier());
  EXPECT_EQ(tower.DamageMultiplier(), tower.HealthMultiplier());
  EXPECT_EQ(Content::LoadAsset<BuildingData>("buildings/wall").HealthMultiplier(), 1);
  // Chapter and level count from 0 here. A rise of 25 percent would give 1.25.
  EXPECT_FLOAT_EQ(Level().EnemyDifficultyMultiplier(), 1 + Game().GetTotalEnemyDifficultyIncreasePct(0, 1) / 100);
}

TEST_F(LevelFlowTest, TestModeStandsInForThePlayersProgress) {
  SecondLevel();
  Rewrite(Game(), "isTesting: true");
  StartLevel({.money = 0,
              .managerFields = "goldRushWaveMoneys: [50], testData: {isGoldRush: true, townUpgradeLevel: 5, "
                               "enemyDifficultyIncreasePct: 150}"});
  PlayNights(1);
  EXPECT_FLOAT_EQ(Level().EnemyDifficultyMultiplier(), 2.5F);
  EXPECT_EQ(Level().MeleeTroopsUpgradeMultiplier(), Game().MeleeTroopsUpgradeData().GetTotalPctToMultiplier(5));
  EXPECT_EQ(Level().Money(), 50);
  // SecondLevel() has put a reward on the first night, so an empty list means that test mode pays
  // none.
  EXPECT_THAT(Level().EarnedRewards(), IsEmpty());
}

TEST_F(LevelFlowTest, TestModeOffersEveryLevelAndLeavesTheSaveAlone) {
  Launch();
  // Set before the boot scene is passed, so the menu comes up with test mode already on.
  Rewrite(Game(), "isTesting: true");
  PassBootScene();
  Frames();
  for (const auto& chapter : Game().ReleasedChapters()) {
    for (const auto& level : chapter->Levels()) EXPECT_TRUE(Sight::Find(level->ScenePath().substr(strlen("levels/"))));
  }
  const auto save = ReadSave();
  Tap("Levels/1-1");
  Frames(2);
  ASSERT_EQ(Scenes::ActiveName(), "levels/1-1");
  EXPECT_FALSE(Level().IsTutorial());
  Build("town-hall");
  while (!Level().IsOver() && !HasFailure()) {
    const auto& cards = PerkManager::Instance().CurrentDrawnPerkDatas();
    if (!cards.empty()) {
      RunFor(2);
      PerkManager::Instance().OnClickSelectPerk(*cards[0]);
    }
    PlayNights(1);
  }
  EXPECT_TRUE(Sight::Find("VictoryMenu"));
  EXPECT_EQ(ReadSave(), save);
  EXPECT_FALSE(HasSavedSession());
}

TEST_F(LevelFlowTest, CardsDealtOnResumingAtDawnOutlastAnotherKill) {
  StartLevel({.drawNights = {1}});
  StartNight();
  Kill(World::FindFirst<Enemy>()->Get<HealthSystem>());
  ASSERT_TRUE(RunUntil([] { return Waves().CurrentWaveIndex() == 1; }));
  ResumeLevel();
  const auto cards = PerkManager::Instance().CurrentDrawnPerkDatas();
  ASSERT_THAT(cards, SizeIs(3));
  Game().FirstDrawPerkDatas.clear();  // As a kill would.
  // The first resume has to have kept the cards in the session, as the emptied list can't supply
  // them.
  ResumeLevel();
  EXPECT_EQ(PerkManager::Instance().CurrentDrawnPerkDatas(), cards);
}

TEST_F(LevelFlowTest, AnInterruptedLevelResumesAsItWas) {
  const auto describe = [] {
    // A multiset, so the order in which spots are found doesn't matter but two equal lines still
    // count as two.
    std::multiset<std::string> state{fmt::format("night {}, money {}", Waves().CurrentWaveIndex(), Level().Money())};
    for (const BuildSpot* spot : World::FindAll<BuildSpot>()) {
      const Building* built = spot->SpawnedBuilding();
      const bool onOffer = spot->CurrentState() != BuildSpot::State::Select;
      state.insert(fmt::format("{} at {} {}: state {}, price {}, options [{}], keeps {}, health {}",
                               spot->GetBuildingData().AssetName(), spot->Position().x, spot->Position().y,
                               static_cast<int>(spot->CurrentState()), onOffer ? spot->BuildCost() : 0,
                               fmt::join(built ? built->SelectedBuildOptionIndexes() : std::vector<int>(), " "),
                               built ? built->SaveForLevelSession() : 0,
                               built ? built->GetHealthSystem().MaxHealth() : 0));
    }
    const PerkManager& perks = PerkManager::Instance();
    state.insert(fmt::format("{} draws answered", perks.PlayerSelectedPerksAmount()));
    for (const auto& card : perks.CurrentDrawnPerkDatas()) state.insert("offered " + card->AssetPath());
    for (const auto& perk : perks.SpawnedPerks()) state.insert("taken " + perk->GetPerkData().AssetPath());
    return state;
  };
  // Draws come before the first and third nights: the first is answered below and the second is
  // still open after two nights, so both taken and offered cards are in what is compared.
  StartLevel({.drawNights = {0, 2}, .money = 57});
  RunFor(2);
  PerkManager::Instance().OnClickSelectPerk(*PerkManager::Instance().CurrentDrawnPerkDatas().at(0));
  Build("town-hall", 1);
  for (const char* kind : {"tower", "tower", "market", "mill", "mine", "wall"}) Build(kind);
  Build("barrack", 1);
  PlayNights(1);
  // A spot left unbuilt but made free, so the save has to carry more than buildings.
  Spot("house").SetIsFree(true);
  Build("archery-range");
  PlayNights(1);
  const auto before = describe();

  ResumeLevel();
  EXPECT_EQ(describe(), before);
  EXPECT_FALSE(Level().IsRestoringLevelSession());
  EXPECT_EQ(Level().SpawnedBuildings().front().Get(), Level().SpawnedTownHall());
  // The second resume reads what the first left in the save, so anything lost while restoring
  // would show here.
  ResumeLevel();
  EXPECT_EQ(describe(), before) << "resuming has changed the save";
}

}  // namespace
}  // namespace bk
