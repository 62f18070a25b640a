/*
 * Boots the game with and without a save and watches which scene is active and which services the
 * log reports as started.
 */
#include "common/sight.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

class BootTest : public GameFixture {
 protected:
  std::vector<std::string> StartedServices() const {
    std::vector<std::string> services;
    for (const std::string& line : log.Lines()) {
      if (line.find("] initialize") != std::string::npos || line.ends_with("check dependencies")) {
        // Takes the name between the brackets: for "[Ads] initialize" the bracket closes at 4, so
        // 3 characters from 1 give "Ads".
        services.push_back(line.substr(1, line.find(']') - 1));
      }
    }
    return services;
  }
};

TEST_F(BootTest, TheTermsHoldBackTheFirstSceneAndTheServicesOnce) {
  Launch();
  EmptyFirstScenes();
  RunFor(3);
  EXPECT_EQ(Scenes::ActiveName(), kBootScene);
  // The bar waits at 0.95 for as long as the terms are not accepted, however much time passes.
  EXPECT_FLOAT_EQ(Sight::Find("LoadingBar/Fill")->Get<Image>().FillAmount(), 0.95F);
  EXPECT_THAT(StartedServices(), testing::IsEmpty());

  hands.Tap(Sight::Reach(*Sight::Find("AcceptButton")).value());
  Frames(2);
  EXPECT_EQ(Game().SelectedLevel.Get(), Game().ReleasedChapters().front()->Levels().front().Get());
  EXPECT_EQ(Scenes::ActiveName(), Game().SelectedLevel->ScenePath());
  EXPECT_TRUE(Game().SecondAnalyticsInitialized());

  // A second pass through the boot scene must not start a service again, so each name is still
  // listed once.
  Game().LoadScene(kBootScene);
  PassBootScene();
  EXPECT_THAT(StartedServices(), testing::ElementsAre("Attribution", "Analytics", "Ads", "SecondAnalytics"));

  WriteSave(R"({"LevelReachedIndex":1})");
  Launch();
  EmptyFirstScenes();
  // With a save there are no terms to accept, and the menu comes between 0.9 and 1.2 seconds.
  RunFor(0.9);
  EXPECT_EQ(Scenes::ActiveName(), kBootScene);
  RunFor(0.3);
  EXPECT_EQ(Scenes::ActiveName(), kMainMenuScene);
}

}  // namespace
}  // namespace bk
