/*
 * Checks that saves survive a process killed while writing and a disk that refuses writes. The
 * first test forks the game, kills the copy at a random moment and starts again from the files it
 * left. The second plays on while each write fails, compares the folder byte for byte with its
 * earlier state, then lifts the obstacle and expects later saves to hold the progress.
 */
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "core/audio/audio_manager.h"
#include "core/services/google_play_games_manager.h"
#include "level/waves/wave_manager.h"
#include "robustness/abuse_fixture.h"
#include "robustness/way_on.h"

namespace bk {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int kKillShards = 4;
constexpr int kKillsPerShard = 50;

CurrencyData& Coins() { return GameManager::Instance().GetCurrencyData(CurrencyType::Coin); }

/// The coins in the last save that was begun and in the last that was finished, in memory that outlives the saver.
struct Tally {
  // Raised before a save, while finished is raised after it, so begun is equal or one ahead.
  // Killed at 5003 begun and 5002 finished, the disk may hold either amount.
  std::atomic<int> begun;
  std::atomic<int> finished;
};

class KillTest : public AbuseFixture {
 protected:
  KillTest() {
    // Shared and mapped before the fork, so that both processes count in the same memory and the
    // numbers remain after the kill.
    _tally = new (mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Tally;
  }
  ~KillTest() override { munmap(_tally, sizeof(Tally)); }

  /// A copy of this process saves over and over, each time with one coin more, until it is killed.
  void SaveUntilKilled() {
    // Assigned from right to left: all three are equal before the child starts, so a change in
    // begun means that its first save is under way.
    const int before = _tally->begun = _tally->finished = Coins().Amount();
    const pid_t parent = getpid();
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // Ends the child if the test process dies first, because it then gets another parent.
      while (getppid() == parent) {
        Coins().SetAmount(++_tally->begun);
        Saves().Save();
        ++_tally->finished;
      }
      // Leaves without destructors or exit handlers, which belong to the parent's test run.
      _exit(0);
    }
    while (_tally->begun == before) std::this_thread::yield();
    // Up to 20 milliseconds, so that the kills hit different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Index(20'000)));
    kill(saver, SIGKILL);
    int status = 0;
    // Once the child is reaped, nothing writes to the files any more and they can be read.
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  Tally* _tally;
};

TEST_P(KillTest, TheNextStartLoadsTheOldSaveOrTheNew) {
  SaveVeteran(2, 3);
  const std::size_t items = Game().OwnedGear().size();
  int killedMidway = 0;
  for (int i = 0; i < kKillsPerShard; ++i) {
    ASSERT_NO_FATAL_FAILURE(SaveUntilKilled());
    killedMidway += _tally->begun != _tally->finished;
    Launch();
    EmptyFirstScenes();
    Frames();
    // The child's coins never reached this process's memory, so the new amount can only come from
    // the disk.
    ASSERT_THAT(Coins().Amount(), AnyOf(_tally->finished.load(), _tally->begun.load()));
    ASSERT_EQ(Game().OwnedGear().size(), items);
  }
  // Kills between two saves prove little; more than 25 of the 50 must have struck during one.
  EXPECT_GT(killedMidway, kKillsPerShard / 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Range(0, kKillShards));

/// While it lives, no file grows beyond so many bytes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Lowers only the soft limit. The hard one stays, so the destructor may raise it again without
    // privileges.
    const rlimit full{bytes, _before.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  }
  ~FullDisk() {
    // The limit goes back before the signal handler does; the other way round, a write in between
    // could end the process.
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before{};
  // Initialised before the constructor's body, so SIGXFSZ is already ignored when the limit drops.
  // A write beyond it then returns an error instead of killing the process.
  sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, nothing can be written in the folder, even by root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) { AllowWriting(false); }
  ~ReadOnlyFolder() { AllowWriting(true); }

 private:
  void AllowWriting(bool allowed) const {
    const auto change = allowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(_folder, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
      fs::permissions(entry, fs::perms::owner_write, change);
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    syscall(SYS_capget, &header, powers.data());
    // Root passes over the permission bits by this capability, so it is dropped as well. It goes
    // from the effective set only; being still permitted, it can be taken back when writing is
    // allowed again.
    powers[0].effective = powers[0].permitted & ~(allowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    EXPECT_EQ(syscall(SYS_capset, &header, powers.data()), 0);
  }

  fs::path _folder;
};

class UnwritableTest : public AbuseFixture {
 protected:
  /// Leaves a main save, its cloud copy, preferences and an interrupted level.
  void SetUp() override {
    SaveVeteran(1, 0);
    GooglePlayGamesManager::Instance().ManuallySignIn();
    Frames(10);
    EnterLevel(1, 0);
    GetOn(*game);
    Quit();
    // Read after Quit, when the game can't change the files any more.
    _saved = ReadDataFolder();
  }

  void PlayOnWithoutHarmingTheFiles() {
    BootAndResume();
    for (int halfDay = 0; halfDay < 4; ++halfDay) GetOn(*game);
    // Far from the veteran's 5000, so the amount tells later which save was loaded.
    Coins().SetAmount(77);
    Saves().Save();
    AudioManager::Instance().ToggleMusic();
    Frames(5);
    const std::vector<std::string> errors = TakeErrors();
    // Without any error, no write would have been attempted and unchanged files would prove
    // nothing.
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(StartsWith("Cannot write")));
    EXPECT_EQ(ReadDataFolder(), _saved);
  }

  void ExpectTheNextSavesToCatchUp() {
    GetOn(*game);
    GetOn(*game);
    BootAndResume();
    // At least 77 and less than 5000 means that the new save replaced the old one, with room for
    // coins earned since.
    EXPECT_GE(Coins().Amount(), 77);
    EXPECT_LT(Coins().Amount(), 5000);
    EXPECT_EQ(WaveManager::Instance().CurrentWaveIndex(), 3);
  }

  Files _saved;
};

TEST_P(UnwritableTest, AFullDiskLosesNothing) {
  {
    // The inner block ends the obstacle before the next saves are expected to work.
    const FullDisk full(20);
    PlayOnWithoutHarmingTheFiles();
  }
  ExpectTheNextSavesToCatchUp();
}

TEST_P(UnwritableTest, AReadOnlyFolderLosesNothing) {
  {
    const ReadOnlyFolder readOnly(options.platform.dataDirectory);
    PlayOnWithoutHarmingTheFiles();
  }
  ExpectTheNextSavesToCatchUp();
}

INSTANTIATE_TEST_SUITE_P(Seeds, UnwritableTest, testing::Values(0));

}  // namespace
}  // namespace bk
