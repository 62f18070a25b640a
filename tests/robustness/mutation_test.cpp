/*
 * Damages saves, cloud copies, level sessions, preferences and service replies, and checks that
 * the game either refuses them with a known error or carries on with what it took in. A test first
 * makes a valid document, from which ForEach draws mutants one at a time and hands them to the
 * test's check. The check calls AllowRefusals where a refusal is expected, which takes those
 * errors out of the log. Whatever is logged after that fails the mutant in ForEach.
 */
#include "common/bot/phase.h"
#include "core/save/progress.h"
#include "core/save/save_json.h"
#include "core/services/google_play_games_manager.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "online/client/read_response.h"
#include "platform/preferences.h"
#include "robustness/abuse_fixture.h"
#include "robustness/monkey.h"
#include "robustness/mutator.h"
#include "robustness/way_on.h"

namespace bk {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kShards = 4;
constexpr const char* kCloudCopy = "cloud/BrightkeepSaveRelease";
constexpr const char* kCloudMetadata = "cloud/BrightkeepSaveRelease.metadata";

class MutationTest : public AbuseFixture {
 protected:
  /// Checks so many mutants, up to the first that fails.
  void ForEach(int count, const std::function<std::string()>& mutate,
               const std::function<void(const std::string&)>& check) {
    for (int i = 0; i < count && !HasFailure(); ++i) {
      const std::string mutant = mutate();
      // Logged before the check, so that the mutant is known even if the check brings the process
      // down.
      Log::Debug("The mutant {}", mutant);
      EXPECT_NO_THROW(check(mutant));
      EXPECT_THAT(TakeErrors(), IsEmpty());
      // PrintToString escapes bytes that cannot be printed. The cut keeps the message readable,
      // since DamageBytes may insert 100,000 characters.
      if (HasFailure()) fmt::print("The mutant: {}\n", testing::PrintToString(mutant.substr(0, 8000)));
    }
  }

  /// A reader may say that it refuses something. Whatever it takes in must then play without a further error.
  void AllowRefusals() {
    // Takes the errors logged so far, so it has to come after the step that may refuse and before
    // the steps that must not. An empty list passes.
    EXPECT_THAT(TakeErrors(), Each(AnyOf(StartsWith("Unreadable save"), StartsWith("SaveData is null"),
                                         StartsWith("Unreadable level session"), StartsWith("Load LevelSession"),
                                         StartsWith("The ranked service's reply"))));
  }

  /// A session with perks, trials and a building on every open spot.
  std::string MakeLevelSession() {
    SaveVeteran(4, 0);
    ChapterLevelData& level = *Game().ReleasedChapters().at(seed % 4)->Levels().at(1 + random.Index(5));
    // Chosen before the scene is loaded, so that the level starts with the trial.
    level.SelectedBloodTrials() = {level.BloodTrials().at(random.Index(kBloodTrialsPerLevel))};
    Game().LoadLevelScene(level);
    Frames(2);
    for (int halfDay = 0; halfDay < 6; ++halfDay) GetOn(*game);
    // The list of spots is made before the first purchase of a round, so spots that open through a
    // purchase are only reached in the second round.
    for (int round = 0; round < 2; ++round) {
      for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
        if (spot->IsForSale()) spot->Buy(0);
      }
    }
    return ReadSave(SaveManager::kLevelSessionKey).value();
  }

  /// False if the game turns it down.
  bool Resume(const std::string& session) {
    // Cleared before the mutant is written, so that a session left by the mutant before cannot be
    // mistaken for this one.
    Saves().ClearCurrentLevelSession();
    WriteSave(session, SaveManager::kLevelSessionKey);
    Saves().LoadLevelSession();
    AllowRefusals();
    const auto& loaded = Game().LoadedLevelSession();
    // The indexes come from the session as loaded, since a mutant may name another level than the
    // valid one did.
    if (loaded) EnterLevel(loaded->chapterIndex, loaded->levelIndex);
    return loaded.has_value();
  }

  void AnswerWith(std::string_view request, std::string body) {
    server->Override(fmt::format("/BrightkeepPVP/{}.php", request), StandInServer::Reply{.body = std::move(body)});
  }

  Monkey _monkey{seed};
};

TEST_P(MutationTest, AMainSaveLoadsOrIsKeptAside) {
  SaveVeteran(2, 3);
  const std::string valid = ReadSave().value();
  const std::string aside = std::string(SaveManager::kSaveKey) + ".unreadable";
  ForEach(
      300, [&] { return MutateJson(valid, random); },
      [&](const std::string& mutant) {
        // An older copy set aside would otherwise hide that this mutant was not kept.
        std::filesystem::remove(DataFile(aside));
        WriteSave(mutant);
        Saves().LoadLocalSave();
        Frames();
        // Saving overwrites the mutant in the main file, so from here on an unreadable one
        // survives only in the copy set aside.
        Saves().Save();
        if (!ParseSaveData(mutant)) {
          EXPECT_EQ(ReadSave(aside), mutant);
        }
        AllowRefusals();
        // Whatever was loaded or refused, the file written afterwards has to parse and fit the
        // content.
        SaveData rewritten = ParseSaveData(ReadSave().value()).value();
        EXPECT_TRUE(FitToContent(rewritten));
      });
}

TEST_P(MutationTest, AMainSaveThatLoadsCanBePlayed) {
  StartServer();
  SaveVeteran(2, 3);
  const std::string valid = ReadSave().value();
  ForEach(
      6, [&] { return TamperWithValues(valid, random); },
      [&](const std::string& mutant) {
        ReplaceDataFolder({{SaveManager::kSaveKey, mutant}});
        Boot();
        AllowRefusals();
        for (const char* screen : {"ShopButton", "HeroButton", "TownButton", "GoldRushButton", "QuickPlayButton"}) {
          GetOn(*game);
          // TryTap, because a tampered save need not offer every one of these screens.
          if (Bot().TryTap(screen)) _monkey.Play(*game, 40);
        }
        GetOn(*game);
      });
}

TEST_P(MutationTest, ACloudCopyIsAdoptedWholeOrNotAtAll) {
  SaveVeteran(2, 3);
  const std::string local = ReadSave().value();
  SaveData ahead = ParseSaveData(local).value();
  // The extra hour sets the cloud copy apart from the local save even where the mutation changes
  // little.
  ahead.totalPlaytime += std::chrono::hours(1);
  ForEach(
      200, [&] { return MutateJson(ToJson(ahead), random); },
      [&](const std::string& mutant) {
        // Both files are written anew, since the mutant before may have been adopted and saved.
        WriteSave(local);
        WriteSave(mutant, kCloudCopy);
        WriteSave(DamageBytes("9223372036854775807\nSaved game\n", random), kCloudMetadata);
        GooglePlayGamesManager::Instance().ManuallySignIn();
        Frames(6);
        const bool adopted = Game().CloudSaveFoundPopup().IsActive();
        // Read before the popup is answered: by then the local file already holds the mutant byte
        // for byte, or is untouched. A mixture of the two fails.
        EXPECT_EQ(ReadSave(), adopted ? mutant : local);
        if (adopted) {
          EXPECT_TRUE(ParseSaveData(mutant));
          Game().OnClickLoadCloudSave();
          Frames();
          PassBootScene();
        }
        AllowRefusals();
        Saves().Save();
        Frames(3);
        // Whichever copy won, the next save has to bring both places to the same text.
        EXPECT_EQ(ReadSave(kCloudCopy), ReadSave());
      });
}

TEST_P(MutationTest, ALevelSessionIsDiscardedOrResumed) {
  const std::string valid = MakeLevelSession();
  // If the valid session were turned down, its mutants would be too, and the loop would pass
  // without having tested a resumed level.
  ASSERT_TRUE(Resume(valid));
  int resumed = 0;
  ForEach(
      200, [&] { return MutateJson(valid, random); },
      [&](const std::string& mutant) {
        if (!Resume(mutant)) return;
        GetOn(*game);
        // The third, sixth, ninth and so on of those resumed are taken one step further.
        if (++resumed % 3 == 0) GetOn(*game);
      });
  fmt::print("{} were resumed\n", resumed);
  EXPECT_GT(resumed, 0);
}

TEST_P(MutationTest, PreferencesCanAlwaysBeSetAgain) {
  const std::string valid =
      "MusicEnabled: 0\nSoundEnabled: 1\nTermsOfServiceAccepted: 1\nUserHasRatedGame: 1\nselected-locale: de\n";
  int count = 0;
  ForEach(
      500, [&] { return DamageBytes(valid, random); },
      [&](const std::string& mutant) {
        WriteSave(mutant, "preferences.yaml");
        // Mutants 100, 200 and so on up to 500 also go through a boot; the others only meet the
        // reader.
        if (++count % 100 == 0) BootToEmptyScene();
        platform::Preferences(DataFile("preferences.yaml")).SetInt("TermsOfServiceAccepted", count);
        // Set through one object and read through another, so the value has to pass through the
        // file.
        EXPECT_EQ(platform::Preferences(DataFile("preferences.yaml")).GetInt("TermsOfServiceAccepted"), count);
      });
}

// These replies have to begin with exactly the same envelope and close it with one final brace,
// because the ranked test cuts the data out by position.
constexpr const char* kPlayerState =
    R"({"success":true,"data":{"User":{"UserID":1,"Username":"Ada","Points":120,"StartedLevel":false},)"
    R"("SeasonSync":{"SeasonChanged":true,"Season":{"SeasonNumber":3,"TimeLeft":5000.5},"OldPoints":300,)"
    R"("NewPoints":120,"RankThresholds":[0,100,250,500,900,1500]},"SessionToken":"token"}})";
constexpr const char* kOpponents =
    R"({"success":true,"data":[{"Username":"Bo","WavesCompleted":3,"HeroGearDataIndex":0,"UserID":2},)"
    R"({"Username":"Cy","WavesCompleted":0,"HeroGearDataIndex":24,"UserID":3}]})";
constexpr const char* kPoints = R"({"success":true,"data":{"OldPoints":120,"NewPoints":260}})";

TEST_P(MutationTest, AServiceReplyIsReadOrRefused) {
  // The second argument serves only to name the type that the reply is read into.
  const auto read = [this]<class Data>(const char* valid, Data) {
    ASSERT_TRUE(ranked::ReadResponse<Data>({.succeeded = true, .body = valid}).success);
    ForEach(
        300, [&] { return MutateJson(valid, random); },
        [this](const std::string& mutant) {
          // The result does not matter here, only that reading does not throw and logs nothing but
          // a refusal.
          ranked::ReadResponse<Data>({.succeeded = true, .body = mutant});
          AllowRefusals();
        });
  };
  read(kPlayerState, ranked::PlayerState());
  read(kOpponents, std::vector<ranked::LevelOpponent>());
  read(kPoints, ranked::UpdatedPoints());
}

TEST_P(MutationTest, RankedPlayGoesOnWhateverTheServiceSays) {
  StartServer();
  SaveVeteran(2, 3);
  BootToMap();
  JoinRanked();
  const auto tamper = [this](const char* valid) {
    // Within the envelope, or most would be refused unread.
    const std::string data = std::string(valid).substr(std::string_view(R"({"success":true,"data":)").size());
    // For kPoints the cut leaves {"OldPoints":120,"NewPoints":260}} and dropping the last brace
    // gives the bare object. The doubled braces in the format are literal ones.
    return fmt::format(R"({{"success":true,"data":{}}})", TamperWithValues(data.substr(0, data.size() - 1), random));
  };
  int played = 0;
  // Stands in for the mutate function: it installs the replies on the server as it runs and
  // returns their text only for the log. The check therefore ignores its argument.
  const auto answer = [&] {
    const std::array replies{tamper(kPlayerState), tamper(kOpponents), tamper(kPoints)};
    AnswerWith("SyncSeason", replies[0]);
    AnswerWith("GetLevelOpponents", replies[1]);
    AnswerWith("UpdatePoints", replies[2]);
    const std::string date = DamageBytes("Tue, 01 Jan 2030 00:00:00 GMT", random).substr(0, 100);
    server->Override(StandInServer::kClockPath, StandInServer::Reply{.date = date});
    return fmt::format("{} {}", fmt::join(replies, " "), date);
  };
  ForEach(8, answer, [&](const std::string&) {
    Bot().Tap("RankedButton");
    // Popups may lie before the play button, so up to four rounds dismiss one and look again.
    for (int popups = 0; popups < 4 && !Bot().TryTap("OnlineMenuPopup/PlayButton"); ++popups) {
      Frames(4, 0.2);
      if (!Bot().TryTap("SeasonEndPopup/Continue")) Bot().TryTap("ExitedLevelPopup/YesButton");
    }
    Frames(4);
    // No phase means that no level was entered, which is allowed for a single set of replies but
    // not for all eight.
    if (bot::CurrentPhase() != bot::Phase::None) {
      ++played;
      for (int halfDay = 0; halfDay < 3; ++halfDay) GetOn(*game);
      // Losing ends the level, so that GetOn can lead back to where the next round taps
      // RankedButton.
      FellTownHall();
    }
    GetOn(*game);
  });
  fmt::print("{} were played\n", played);
  EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutationTest, testing::Range(0, kShards));

}  // namespace
}  // namespace bk
