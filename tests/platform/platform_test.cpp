/*
 * Runs the platform's game services and links against temporary folders. Devices are played by
 * Platform objects with a data folder each and one cloud folder in common. The calls go through
 * Platform::Current(), so one device's object is destroyed before the next is started.
 */
#include "platform/platform.h"

#include <gmock/gmock.h>

#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace bk::platform {
namespace {

using namespace std::chrono_literals;

class GameServicesTest : public testing::Test {
 protected:
  Platform Start(const char* device) {
    PlatformOptions options{.dataDirectory = _folder / device};
    options.settings.cloudFolder = _folder / "cloud";
    return Platform(options);
  }

  /// Makes the call and returns its result, which has to come with the next poll and no sooner.
  template <class Result, class... Parameters, class... Arguments>
  static Result Await(void (GameServices::*call)(Parameters...), Arguments... arguments) {
    // The callback writes to this local, so the call must be finished by the one Poll; if it
    // isn't, value() throws and the test fails.
    std::optional<Result> result;
    (Platform::Current().GetGameServices().*call)(arguments..., [&](Result given) { result.emplace(given); });
    EXPECT_FALSE(result.has_value());
    Platform::Current().Poll();
    return result.value();
  }

  static auto Open(const char* name) { return Await<std::optional<SavedGame>>(&GameServices::OpenSavedGame, name); }
  static auto Read(const SavedGame& game) {
    return Await<std::optional<std::string>>(&GameServices::ReadSavedGame, game);
  }

  TemporaryFolder _folder;
};

TEST_F(GameServicesTest, TwoDevicesShareOnePlayerAndOneSavedGame) {
  std::string player;
  {
    Platform phone = Start("phone");
    // No one has signed in on this device yet, so the silent way fails, and without a player no
    // saved game opens.
    EXPECT_FALSE(Await<bool>(&GameServices::SignInSilently));
    EXPECT_FALSE(Open("Save"));
    ASSERT_TRUE(Await<bool>(&GameServices::SignInManually));
    player = phone.GetGameServices().PlayerId();
    // A saved game that was never written opens all the same and reads as empty text.
    EXPECT_EQ(Read(Open("Save").value()), "");
    EXPECT_TRUE(Await<bool>(&GameServices::CommitSavedGame, SavedGame{"Save", 90s, "Saved at noon"}, "progress"));
  }
  {
    Platform tablet = Start("tablet");
    // The sign-in is remembered per device and not in the shared cloud folder, so the tablet has
    // to ask once, but then gets the same player.
    EXPECT_FALSE(Await<bool>(&GameServices::SignInSilently));
    ASSERT_TRUE(Await<bool>(&GameServices::SignInManually));
    EXPECT_EQ(tablet.GetGameServices().PlayerId(), player);
    const SavedGame game = Open("Save").value();
    EXPECT_EQ(game.totalPlayedTime, 90s);
    EXPECT_EQ(game.description, "Saved at noon");
    EXPECT_EQ(Read(game), "progress");
  }
  // The phone's data folder outlived its first Platform, so now the silent sign-in works.
  Platform phone = Start("phone");
  EXPECT_TRUE(Await<bool>(&GameServices::SignInSilently));
  EXPECT_EQ(phone.GetGameServices().PlayerId(), player);
}

TEST_F(GameServicesTest, UnreadableCopyIsAFailureAndNotAnEmptyGame) {
  // A folder where the saved file belongs makes the copy impossible to read. The nullopt tells
  // that apart from the empty text of a new game.
  std::filesystem::create_directories(_folder / "cloud/Save");
  Platform phone = Start("phone");
  ASSERT_TRUE(Await<bool>(&GameServices::SignInManually));
  EXPECT_EQ(Read(Open("Save").value()), std::nullopt);
  // The name would lead out of the cloud folder.
  EXPECT_FALSE(Open("../Save"));
}

TEST(Links, OnlyWebAddressesAreOpened) {
  const TemporaryFolder folder;
  const Platform platform({.dataDirectory = folder.Path()});
  // Made after the platform, so that lines logged at its start aren't counted.
  const LogRecorder log;
  platform.OpenLink("privacyPolicy");
  EXPECT_THAT(log.Lines(), testing::ElementsAre("Opening " + platform.GetSettings().links.at("privacyPolicy")));

  // Another scheme, a word like a command-line option, an address without a host, one with a
  // space, an unknown name and nothing at all. The total has to be one error for each.
  const auto refused = {"file:///etc/passwd", "--help", "https://", "https://example.com/a b", "noSuchLink", ""};
  for (const char* link : refused) platform.OpenLink(link);
  EXPECT_EQ(log.Errors().size(), refused.size());
}

}  // namespace
}  // namespace bk::platform
