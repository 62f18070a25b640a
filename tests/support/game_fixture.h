#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "common/hands.h"
#include "common/headless_game.h"
#include "common/sight.h"
#include "core/boot/bootstrapper_menu.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"
#include "support/yaml_template.h"

namespace bk {

/// The real game without a window, on a data folder of its own. Each way of starting it first ends the run before, as
/// a kill would. A logged error fails the test unless `TakeErrors` has claimed it.
class GameFixture : public testing::Test {
 protected:
  void TearDown() override {
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  /// Up to the moment before the first frame, when `Content::Provide` can still stand in for a scene.
  void Launch() {
    Quit();
    game.emplace(options);
  }
  /// Through the boot scene, with the terms accepted, into the tutorial or the main menu.
  void Boot() {
    Launch();
    PassBootScene();
  }
  /// The same, but into a scene with nothing but a camera: for tests that bring their own objects or level.
  void BootToEmptyScene() {
    Launch();
    EmptyFirstScenes();
    PassBootScene();
  }
  void Quit() { game.reset(); }

  static void EmptyFirstScenes() {
    const std::string tutorial = Game().ReleasedChapters().front()->Levels().front()->ScenePath();
    for (const std::string& scene : {tutorial, std::string("scenes/") + kMainMenuScene}) {
      Content::Instance().Provide(scene + ".yaml", "children: {Camera: {Camera: {}}}");
    }
  }
  void PassBootScene() {
    game->GetPlatform().GetPreferences().SetInt(BootstrapperMenu::kTermsOfServiceAcceptedKey, 1);
    Frames();
    Frames(1, 5);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() != kBootScene; }, 5));
  }
  /// Enters a level of the campaign, as the main menu does.
  void EnterLevel(int chapterIndex, int levelIndex) {
    Game().LoadLevelScene(*Game().ReleasedChapters().at(chapterIndex)->Levels().at(levelIndex));
    Frames(2);
  }

  void Frames(int count = 1, double seconds = HeadlessGame::kFrame) {
    for (int i = 0; i < count; ++i) game->Frame(seconds);
  }
  void RunFor(double realSeconds) { game->RunFor(realSeconds); }
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 30) {
    return game->RunUntil(condition, mostSeconds);
  }

  /// Taps the shown object that `Sight::Find` gives for these names. It has to be within a finger's reach.
  void Tap(std::string_view names) {
    Entity* entity = Sight::Find(names);
    ASSERT_TRUE(entity) << names << " isn't shown";
    ASSERT_EQ(Sight::WhyOutOfReach(*entity), "") << names;
    hands.Tap(*Sight::Reach(*entity));
  }
  static bool Shown(std::string_view names) { return Sight::Find(names) != nullptr; }
  static std::string PictureOf(std::string_view names) { return Sight::Find(names)->Get<Image>().GetSprite().Name(); }
  /// Its shown texts, each in quotes.
  static std::string Says(std::string_view names) {
    Entity* entity = Sight::Find(names);
    return entity ? Sight::Read(*entity) : "nothing: it isn't shown";
  }

  /// Gives the player an item under data/gear.
  static std::shared_ptr<GearInstance> Own(const std::string& name, int tier) {
    return Game().OwnedGear().emplace_back(
        std::make_shared<GearInstance>(Content::LoadAsset<GearData>("gear/" + name), tier));
  }

  /// A file of the data folder.
  std::filesystem::path DataFile(const std::string& name) const { return options.platform.dataDirectory / name; }
  void WriteSave(const std::string& json, const std::string& name = SaveManager::kSaveKey) const {
    ASSERT_TRUE(platform::WriteFile(DataFile(name), json));
  }
  std::optional<std::string> ReadSave(const std::string& name = SaveManager::kSaveKey) const {
    return platform::ReadFile(DataFile(name));
  }

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors() {
    const auto first = log.Errors().begin() + std::exchange(_errorsTaken, std::ssize(log.Errors()));
    return {first, log.Errors().end()};
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static CurrencyData& Currency(CurrencyType type) { return Game().GetCurrencyData(type); }
  static SaveManager& Saves() { return SaveManager::Instance(); }

  LogRecorder log;
  TemporaryFolder folder;
  /// For the next start.
  HeadlessGame::Options options{.platform = {.dataDirectory = folder / "data"}};
  std::optional<HeadlessGame> game;
  Hands hands{[this] { Frames(); }};

 private:
  std::ptrdiff_t _errorsTaken = 0;
};

}  // namespace bk
