/*
 * Checks files, preferences and settings on disk, above all when a write fails or the content is
 * broken. Each test works in a temporary folder of its own.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/startup_error.h"
#include "support/temporary_folder.h"

namespace bk::platform {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, WriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
  const TemporaryFolder folder;
  const auto file = folder / "saves/main";
  // The s suffix keeps the text behind the zero byte, and the folder "saves" is made by the write.
  ASSERT_TRUE(WriteFile(file, "old\0bytes"s));

  const auto writeToFullDisk = [&] {
    // Runs in the child process of EXPECT_EXIT, as the limit would hamper later tests too. With
    // the signal ignored, writing beyond 1000 bytes fails with an error instead of killing the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(WriteFile(file, std::string(5000, 'x')) ? 0 : 1);
  };
  EXPECT_EXIT(writeToFullDisk(), testing::ExitedWithCode(1), "Can't write");

  EXPECT_EQ(ReadFile(file), "old\0bytes"s);
  // The old file is the sole entry, so no half-written helper file stays behind.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder / "saves")), 1);
}

TEST(Preferences, OutliveTheRunAndFallBackWhenUnreadable) {
  const TemporaryFolder folder;
  const auto file = folder / "preferences";
  // Not just broken syntax counts as unreadable: a list for a number, or a number too large for an
  // int, gives the fallback as well.
  for (const char* broken : {"", "{unclosed", "- a list", "SoundEnabled: [0]", "SoundEnabled: 99999999999"}) {
    SCOPED_TRACE(broken);
    ASSERT_TRUE(WriteFile(file, broken));
    Preferences first(file);
    EXPECT_EQ(first.GetInt("SoundEnabled", 1), 1);
    first.SetInt("SoundEnabled", 0);
    first.SetString("selected-locale", "null");

    // The first object is still alive, so its changes must be in the file already. The word "null"
    // has to come back as text, not as YAML's null.
    const Preferences second(file);
    EXPECT_EQ(second.GetInt("SoundEnabled", 1), 0);
    EXPECT_EQ(second.GetString("selected-locale"), "null");
  }
}

TEST(Settings, FileOverridesOnlyItsOwnKeys) {
  const TemporaryFolder folder;
  ASSERT_TRUE(WriteFile(folder / "mine.yaml", "cloudFolder: sky\nlinks: {support: 'https://help.example.org'}"));
  const Settings shipped = Settings::Load();
  const Settings mine = Settings::Load(folder / "mine.yaml");

  // A relative path counts from the folder of the settings file, not from the working directory.
  EXPECT_EQ(mine.cloudFolder, folder / "sky");
  EXPECT_EQ(mine.links.at("support"), "https://help.example.org");
  // Links are merged one by one, so naming one keeps the shipped others.
  EXPECT_EQ(mine.links.at("termsOfService"), shipped.links.at("termsOfService"));
  EXPECT_EQ(mine.serverClockAddress, shipped.serverClockAddress);
}

TEST(Settings, MistakesNameFileAndLine) {
  const TemporaryFolder folder;
  const auto load = [&] { Settings::Load(folder / "mine.yaml"); };
  EXPECT_THAT(load, ThrowsMessage<StartupError>(HasSubstr("mine.yaml: can't read")));

  for (const char* line : {"cloudFodler: x", "iosStorePage: file:///etc/passwd", "links: [a]", "cloudFolder: [a]",
                           "extraTrustedAuthority: missing.pem", "a: b: c"}) {
    ASSERT_TRUE(WriteFile(folder / "mine.yaml", "# Mine\n"s + line));
    EXPECT_THAT(load, ThrowsMessage<StartupError>(HasSubstr("mine.yaml:2: "))) << line;
  }
}

}  // namespace
}  // namespace bk::platform
