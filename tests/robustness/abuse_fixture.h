#pragma once

#include <map>

#include "common/bot/driver.h"
#include "common/stand_in/stand_in_server.h"
#include "engine/base/random.h"
#include "support/game_fixture.h"

namespace bk {

/// One shard of a seeded test. `BK_FIRST_SEED` in the environment moves all shards on to other seeds.
class AbuseFixture : public GameFixture, public testing::WithParamInterface<int> {
 protected:
  /// Bytes by path under the data folder.
  using Files = std::map<std::string, std::string>;

  AbuseFixture();

  /// Saves a player who has reached that level, with a full purse and gear of every kind, a random set of it worn.
  void SaveVeteran(int chapterIndex, int levelIndex);
  void BootToMap();
  /// From the start of the program, by the menu's offer.
  void BootAndResume();

  /// From the next start on.
  StandInServer& StartServer();
  /// Signs in to the platform, and makes a ranked account.
  void JoinRanked();

  Files ReadDataFolder() const;
  /// Kills the game, and leaves just these in its folder.
  void ReplaceDataFolder(const Files& files);

  /// For the game that runs now.
  bot::Driver Bot() { return bot::Driver(*game); }

  const std::uint64_t seed;
  RandomStream random{seed};
  std::optional<StandInServer> server;
};

}  // namespace bk
