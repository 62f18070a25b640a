#include <fmt/format.h>

#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "menu_fixture.h"
#include "meta/entry/level_reached_popup_ui.h"
#include "meta/shop/loot_box_data.h"
#include "meta/shop/timed_free_currency_data.h"
#include "powers/blood_trials/blood_trial_data.h"

namespace bk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A trial that adds nothing but a description, so levels can list trials without any effect on
// play.
class HarmlessTrial final : public BloodTrial {
 public:
  std::string GetDescription() const override { return "Nothing happens"; }

  AUTHORED(HarmlessTrial, BloodTrial)
};

// The template harmless.yaml written below refers to this type by name, so it has to be registered
// for that content to load.
REGISTER_TYPE(HarmlessTrial)

/// Its first chapter has seven levels, and its gold rush one, whatever the campaign's have.
class MainMenuTest : public MenuFixture {
 protected:
  // The content must be in place before Boot reads it. Booting here, and not in OpenMenu, lets a
  // test change the game's state before the menu is first shown.
  MainMenuTest() {
    options.content["templates/harmless.yaml"] = "HarmlessTrial: {}";
    // The string_view leaves out the literal's terminating null, which a loop over the bare
    // literal would take as an eighth name.
    for (const char name : std::string_view("abcdefg")) {
      options.content[fmt::format("data/trial-{}.yaml", name)] = "{type: BloodTrialData, bloodTrial: harmless}";
      // Five trials on each of seven levels make the 35 that the chapter list counts.
      options.content[fmt::format("data/{}.yaml", name)] =
          "{base: levels/1-2, bloodTrials: [trial-a, trial-b, trial-c, trial-d, trial-e]}";
    }
    options.content["data/chapters/clover-isles.yaml"] =
        "{type: ChapterData, chapterNameLocalizedString: chapters.cloverIsles, levels: [a, b, c, d, e, f, g]}";
    // An odd prize shows how the half is rounded: 101 / 2 pays 50.
    options.content["data/rush.yaml"] = "{base: gold-rush/1, firstWinRewards: [{currencyType: Coin, amount: 101}]}";
    options.content["data/gold-rush/mode.yaml"] = "{type: GoldRushData, playIntervalHours: 12, goldRushLevels: [rush]}";
    Boot();
  }

  static ChapterLevelData& FirstLevel() { return *Game().ReleasedChapters()[0]->Levels()[0]; }
  static CurrencyData& Coins() { return Game().Coins(); }
  // A bar is filled by moving its right anchor, so AnchorMax().x is the filled share, from 0 to 1.
  static float FillOf(const std::string& name) { return Sight::Find(name)->Get<RectTransform>().AnchorMax().x; }
  // Returns the numbers, counted from 1, of the reward slots whose child of the given name is
  // shown, such as {2, 3} for "Outline".
  static std::vector<int> Slots(const std::string& showing) {
    std::vector<int> slots;
    for (int i = 1; i <= kBloodTrialsPerLevel; ++i) {
      if (Shown(fmt::format("Slot{}/{}", i, showing))) slots.push_back(i);
    }
    return slots;
  }
};

TEST_F(MainMenuTest, TheMapZigZagsAndShowsEachLevelsState) {
  // Three completed trials give the sprite stars-3 and the 3 in "3/35" below.
  FirstLevel().CompletedBloodTrials() = {true, false, true, true, false};
  OpenMenu(0, 2);

  std::vector<Vec2> places;
  for (int i = 1; i <= 7; ++i)
    places.push_back(Sight::Find(fmt::format("Level{}", i))->Get<RectTransform>().AnchoredPosition());
  // The pattern repeats every three levels: one on the middle line, then two that share the next
  // column, 39 above and 39 below. Columns are 66 apart, so level 4 is at 132 and level 7 at 264.
  EXPECT_THAT(places, ElementsAre(Vec2(0, 0), Vec2(66, 39), Vec2(66, -39), Vec2(132, 0), Vec2(198, 39), Vec2(198, -39),
                                  Vec2(264, 0)));
  EXPECT_EQ(Sight::Find("Level1/Stars")->Get<Image>().GetSprite().Name(), "ui/stars-3");
  // Level index 2 is the one reached, so Level3 glows without stars, and Level4 has no pin and
  // can't be tapped.
  EXPECT_TRUE(Shown("Level3/Glow") && !Shown("Level3/Stars"));
  EXPECT_FALSE(Shown("Level4/Pin") || Sight::Reach(*Sight::Find("Level4")));
  // Seven islands are joined by six trails.
  EXPECT_EQ(Sight::FindAll("Levels/trail").size(), 6);

  Tap("ChaptersButton");
  EXPECT_THAT(Read("Chapter1"), HasSubstr("3/35"));
  EXPECT_FALSE(Sight::Reach(*Sight::Find("Chapter2")));
  Tap("Chapter1");
  // Choosing the chapter again must replace the islands; any left over from the first map would
  // raise the count above seven.
  EXPECT_EQ(Sight::FindAll("Levels/Island").size(), 7);
}

TEST_F(MainMenuTest, QuickPlayReplaysTheLastLevelOfAFinishedGame) {
  const auto& chapters = Game().ReleasedChapters();
  // A chapter index equal to the number of chapters is one past the last, which is how a finished
  // game is stored. Quick play then has to fall back to the last level of the last chapter.
  OpenMenu(static_cast<int>(chapters.size()), 0);
  const std::string last = Game().GetChapterAndLevelDisplayText(*chapters.back()->Levels().back());
  EXPECT_THAT(Read("ChapterRibbon"), HasSubstr(chapters.back()->DisplayChapterName()));
  EXPECT_THAT(Read("QuickPlayButton"), HasSubstr(last));
  Tap("QuickPlayButton");
  EXPECT_THAT(Read("level-completed-popup"), HasSubstr(last));
}

TEST_F(MainMenuTest, AFirstWinAnnouncesWhatItUnlocks) {
  struct Case {
    int chapter;
    int level;
    std::string popup;
    std::size_t lockedButtons;
  };
  // Naming Case in the first element fixes the list's type, so the others can be plain braces. An
  // empty popup name means that this level announces nothing, and just the locks are counted.
  for (const auto& [chapter, level, popup, lockedButtons] : {Case{0, 2, "TownUnlockedPopup", 2},
                                                             {0, 3, "GoldRushUnlockedPopup", 1},
                                                             {0, 4, "RateUsPopup", 1},
                                                             {0, 6, "", 1},
                                                             {1, 0, "OnlineUnlockedPopup", 0}}) {
    SCOPED_TRACE(fmt::format("{}, {}", chapter, level));
    // The same progress is opened twice: without a first win no popup may appear, with one the
    // named popup must.
    Game().WonChapterLevelFirstTime = false;
    OpenMenu(chapter, level);
    EXPECT_FALSE(Shown("MenuPopups/Panel"));
    EXPECT_EQ(Sight::FindAll("BottomBar/Lock").size(), lockedButtons);
    if (popup.empty()) continue;

    Game().WonChapterLevelFirstTime = true;
    OpenMenu(chapter, level);
    Tap(popup + "/YesButton");
    EXPECT_FALSE(Shown("MenuPopups/Panel"));
  }

  // The Yes of RateUsPopup, tapped in the loop, has opened the store page, which shows up in the
  // log.
  EXPECT_THAT(log.Lines(), Contains(HasSubstr(options.platform.settings.androidStorePage)));
  OpenMenu(0, 4);
  EXPECT_FALSE(Shown("RateUsPopup")) << "a player who has rated isn't asked again";
}

TEST_F(MainMenuTest, RedDotsFollowTheCoinsAndTheServersClock) {
  const DateTime noon = *ParseIsoDate("2026-03-10T12:00:00+00:00");
  // Taking the free claims at the same noon that the server's clock tells leaves the shop nothing
  // to offer, so its dot must be off.
  for (const auto& box : Game().LootBoxDB()) box->TakeFreeClaim(noon);
  for (const auto& gift : Game().TimedFreeCurrencyDataDB()) gift->TakeFreeClaim(noon);
  Coins().SetAmount(0);
  OpenMenu(0, 5);
  EXPECT_FALSE(Shown("ShopButton/RedDot") || Shown("HeroButton/RedDot") || Shown("TownButton/RedDot"));

  Coins().SetAmount(100'000);
  // The menu isn't opened again here: the dots have to follow the change of the amount by
  // themselves.
  EXPECT_TRUE(Shown("HeroButton/RedDot") && Shown("TownButton/RedDot"));

  server.SetTime(kNoon + std::chrono::days(10));
  // Ten days on, free claims are due again, but while the clock request fails the menu can't know
  // it and must show no dot.
  server.Override(StandInServer::kClockPath, StandInServer::Reply{.status = 503});
  OpenMenu(0, 5);
  EXPECT_FALSE(Shown("ShopButton/RedDot"));
  // Taking the override away brings the clock back, and the next opening sees the ten days.
  server.Override(StandInServer::kClockPath, std::nullopt);
  OpenMenu(0, 5);
  EXPECT_TRUE(Shown("ShopButton/RedDot"));
}

TEST_F(MainMenuTest, MilestonesFillWithTheBestRun) {
  const ChapterLevelData& level = *Game().ReleasedChapters()[0]->Levels()[2];
  // The best run ends exactly on the first milestone, so the first bar is full and the second,
  // which starts there, is empty.
  Game().SetLevelReachedHighestWaveCompleted(level.WaveToComplete1());
  OpenMenu(0, 2);
  Tap("Level3");
  EXPECT_TRUE(Shown("FirstMilestone/Paid") && !Shown("SecondMilestone/Paid"));
  EXPECT_EQ(FillOf("FirstMilestone/Fill"), 1);
  EXPECT_EQ(FillOf("SecondMilestone/Fill"), 0);

  // The share of the way between two milestones: (4 - 3) / (7 - 3) = 0.25. Past the second it
  // stays at 1.
  EXPECT_EQ(LevelReachedPopupUI::Progress(4, 3, 7), 0.25F);
  EXPECT_EQ(LevelReachedPopupUI::Progress(9, 3, 7), 1);
  // Equal milestones.
  EXPECT_EQ(LevelReachedPopupUI::Progress(2, 3, 3), 0);
  // With no distance between the milestones there is nothing to divide by, so the result is 1 once
  // the wave is reached and 0 before.
  EXPECT_EQ(LevelReachedPopupUI::Progress(3, 3, 3), 1);
}

TEST_F(MainMenuTest, ChosenTrialsOutlineTheRewardsThatAWinWouldPay) {
  // Index 3 is the button numbered 4, as the buttons count from 1.
  FirstLevel().CompletedBloodTrials()[3] = true;
  OpenMenu(0, 2);
  Tap("Level1");
  EXPECT_THAT(Slots("Paid"), ElementsAre(1));

  Tap("blood-trial-button#4");
  EXPECT_THAT(Slots("Outline"), IsEmpty()) << "a completed trial pays nothing new";
  Tap("blood-trial-button#5");
  Tap("blood-trial-button#1");
  // One trial is already paid, so two new ones would pay slots 2 and 3, whichever trials they are.
  // The bar counts paid and chosen together: 3 of 5 is 0.6.
  EXPECT_THAT(Slots("Outline"), ElementsAre(2, 3));
  EXPECT_FLOAT_EQ(FillOf("ChosenFill"), 0.6F);
  // A second tap takes the choice back, and the outline shrinks from the far end.
  Tap("blood-trial-button#5");
  EXPECT_THAT(Slots("Outline"), ElementsAre(2));

  // Closing the popup drops the choice, so it can't slip into a later play.
  Tap("level-completed-popup/Close");
  EXPECT_THAT(FirstLevel().SelectedBloodTrials(), IsEmpty());

  Tap("Level1");
  Tap("blood-trial-button#2");
  Tap("level-completed-popup/PlayButton");
  EXPECT_EQ(Scenes::ActiveName(), FirstLevel().ScenePath());
  // Playing keeps the choice for the level's scene: button 2 is the trial at index 1.
  EXPECT_THAT(FirstLevel().SelectedBloodTrials(), ElementsAre(FirstLevel().BloodTrials()[1]));
}

TEST_F(MainMenuTest, AFinishedGoldRushPaysHalfItsLastPrizeOnceAnInterval) {
  // The rush has one level, so index 1 is past its end and marks it as finished.
  Game().GetGoldRushData().SetLevelReachedIndex(1);
  Coins().SetAmount(0);
  OpenMenu(0, 5);
  Tap("GoldRushButton");
  EXPECT_THAT(Read("GoldRushPopup/PlayButton"), HasSubstr("Claim"));
  Tap("GoldRushPopup/PlayButton");
  EXPECT_EQ(Coins().Amount(), 50);
  Tap("reward-screen");
  EXPECT_FALSE(Shown("GoldRushButton/RedDot") || Sight::Reach(*Sight::Find("GoldRushPopup/PlayButton")));

  // The payment and the time of the claim must both outlast a new boot.
  Boot();
  EXPECT_EQ(Coins().Amount(), 50);
  // Of the 12 hours, 8 h 15 min have passed, which leaves "3h 45m"; at exactly 12 hours the prize
  // can be claimed again.
  for (const auto& [minutesPassed, button] : {std::pair(8 * 60 + 15, "3h 45m"), {12 * 60, "Claim"}}) {
    server.SetTime(kNoon + std::chrono::minutes(minutesPassed));
    OpenMenu(0, 5);
    Tap("GoldRushButton");
    EXPECT_THAT(Read("GoldRushPopup/PlayButton"), HasSubstr(button));
  }
}

TEST_F(MainMenuTest, SettingsShowTheSwitchesAndTheSignInAsTheyChange) {
  const auto icon = [](const char* name) { return Sight::Find(name)->Get<Image>().GetSprite().Name(); };
  OpenMenu(0, 2);
  Tap("SettingsButton");
  Tap("MusicButton");
  EXPECT_EQ(icon("MusicButton/Icon"), "icons/music-off");
  // Each switch has its own state: turning the music off must leave the sound on.
  EXPECT_EQ(icon("SoundButton/Icon"), "icons/sound-on");
  Tap("SoundButton");
  EXPECT_EQ(icon("SoundButton/Icon"), "icons/sound-off");

  Tap("SupportLink");
  EXPECT_THAT(log.Lines(), Contains(HasSubstr(options.platform.settings.links.at("support"))));

  // The popup stays open during the sign-in and has to swap the button for the signed-in mark by
  // itself.
  Tap("SettingsPopup/SignInButton");
  EXPECT_TRUE(Shown("SettingsPopup/SignedIn") && !Shown("SettingsPopup/SignInButton"));
}

TEST_F(MainMenuTest, TheMapOffersTheSignInUntilItSucceeds) {
  OpenMenu(0, 2);
  Tap("CloudButton");
  EXPECT_FALSE(Shown("CloudButton"));
  Tap("SettingsButton");
  // Signing in from the map is the same sign-in that the settings show.
  EXPECT_TRUE(Shown("SettingsPopup/SignedIn"));
}

}  // namespace
}  // namespace bk
