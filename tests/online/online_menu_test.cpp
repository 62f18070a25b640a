/*
 * Drives the ranked-play menu of a booted game from the outside: a test scripts the service's next
 * reply, taps through the popups, then reads the toast and what is on screen. A scripted reply has
 * to be in place before the tap that sends its request. Between them the tests cover signing in,
 * naming an account, a season sync with extreme values, a failed search for opponents and a
 * request dropped midway.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "meta/menu/main_menu_manager.h"
#include "online/ranked_fixture.h"
#include "online/ranks/online_rank_bar_ui.h"

namespace bk {
namespace {

using testing::HasSubstr;

class OnlineMenuTest : public RankedFixture {
 protected:
  void OpenRanked() {
    Tap("RankedButton");
    RunFor(0.2);
  }
};

TEST_F(OnlineMenuTest, EachRefusalOfTheSignInHasItsOwnEnd) {
  Boot();
  Refuse("SignIn", "UpdateRequired");
  OpenRanked();
  Tap("OnlineSignInPopup/YesButton");
  EXPECT_THAT(TakeToast(), HasSubstr("Update the game"));
  EXPECT_FALSE(Shown("OnlineSignInPopup") || Shown("OnlineOverlay"));

  Refuse("SignIn", "Maintenance");
  // The platform sign-in from the first round still holds, so this time the service is asked
  // without a popup to confirm.
  OpenRanked();
  EXPECT_THAT(TakeToast(), HasSubstr("Something went wrong"));

  Answer("SignIn", std::nullopt);
  OpenRanked();
  EXPECT_EQ(TakeToast(), "");
  EXPECT_TRUE(Shown("OnlineCreateAccountPopup"));
}

TEST_F(OnlineMenuTest, ARefusedNameKeepsTheAccountPopupOpen) {
  Boot();
  SignInToPlatform();
  OpenRanked();
  // A null code marks a name the game turns down itself, so nothing may be sent. The rows share
  // one popup, and each can type and tap just because the row before left it open.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", nullptr, "Enter a name"},
      {"bullSHITter", nullptr, "isn't allowed"},
      {"Ada", "UsernameTaken", "is taken"},
      {"Ada", "UserAlreadyExists", "already have"},
      {"Ada", "UpdateRequired", "Update the game"},
      {"Ada", "TooShort", "Something went wrong"},
  };
  for (const auto& [name, code, toast] : cases) {
    if (code) Refuse("CreateAccount", code);
    Sight::Find("NameField")->Get<TextInput>().SetText(name);
    Tap("OnlineCreateAccountPopup/YesButton");
    EXPECT_THAT(TakeToast(), HasSubstr(toast));
    EXPECT_EQ(CountSent("CreateAccount"), code ? 1 : 0) << toast;
  }
}

TEST_F(OnlineMenuTest, TheHighestRankIsInViewWithAFullBarWhateverTheServiceSends) {
  BootWithAccount();
  const std::string name = "<color=#ff0000>Ada</color>" + std::string(200, 'W');
  // The values are legal but extreme: 3e38 still fits a float, the last two thresholds leave a
  // span of 0 to divide by, and 1200 points lie beyond both. The name carries markup, 200 wide
  // letters and line breaks.
  Grant("SyncSeason", fmt::format(R"({{"User": {{"Username": "{}\n\nx", "Points": 1200}}, "SeasonSync":
      {{"Season": {{"TimeLeft": 3e38}}, "RankThresholds": [0, 1, 2, 3, 1000, 1000]}}}})",
                                  name));
  OpenRanked();
  EXPECT_EQ(Says("RankBar"), R"("Crystal" "Legend" "1200/1000")");
  EXPECT_EQ(Sight::Find("RankBar")->Get<OnlineRankBarUI>().Fill(), 1);
  EXPECT_THAT(Says("Countdown"), HasSubstr("Season ends: 999d"));
  EXPECT_THAT(Sight::OverflowingTexts(), testing::IsEmpty());
  // The first letter drawn is the bracket itself, so the name's markup is shown as text and not
  // obeyed.
  EXPECT_EQ(Sight::Find("NamePlate/Username")->Get<Text>().Layout().lines.at(0).letters.at(0).code, U'<');

  Tap("OnlineMenuPopup/Close");
  OpenRanked();
  const auto rows = Sight::FindAll("rank-row");
  ASSERT_EQ(rows.size(), Online().Ranks().size());
  EXPECT_EQ(rows.back()->Get<Image>().GetSprite().Name(), "ui/row-highlight");
  EXPECT_TRUE(Sight::Find("Season/Ranks")->Get<RectTransform>().ContainsWorldPoint(rows.back()->Position()));
}

TEST_F(OnlineMenuTest, WithoutOpponentsFromTheServiceNoLevelStarts) {
  BootWithAccount();
  OpenRanked();
  Answer("GetLevelOpponents", Reply{.status = 502});
  Tap("OnlineMenuPopup/PlayButton");
  EXPECT_THAT(TakeToast(), HasSubstr("Something went wrong"));
  EXPECT_EQ(Scenes::ActiveName(), kMainMenuScene);
  // An empty reason means the button can be tapped again, so no overlay or popup was left on top
  // of it.
  EXPECT_EQ(Sight::WhyOutOfReach(*Sight::Find("OnlineMenuPopup/PlayButton")), "");
}

TEST_F(OnlineMenuTest, TheOverlayGoesWithAnAbandonedRequest) {
  BootWithAccount();
  MainMenuManager::Instance().OpenOnlinePopup();
  EXPECT_TRUE(Shown("OnlineOverlay"));
  // Disabling the manager drops the request midway, so no code after its reply can be relied on to
  // take the overlay down.
  MainMenuManager::Instance().SetEnabled(false);
  RunFor(0.2);
  EXPECT_FALSE(Shown("OnlineOverlay") || Shown("OnlineMenuPopup"));

  // The game may end with one under way, too.
  MainMenuManager::Instance().SetEnabled(true);
  MainMenuManager::Instance().OpenOnlinePopup();
  Quit();
}

}  // namespace
}  // namespace bk
