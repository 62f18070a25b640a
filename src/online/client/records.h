#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the ranked-play service answers.
namespace bk::ranked {

/// The coins for a placement count six places.
inline constexpr int kMostOpponents = 5;

// The service's error codes that the game tells apart.
inline constexpr std::string_view kUpdateRequired = "UpdateRequired";
inline constexpr std::string_view kUserNotFound = "UserNotFound";
inline constexpr std::string_view kUserAlreadyExists = "UserAlreadyExists";
inline constexpr std::string_view kUsernameTaken = "UsernameTaken";

struct User {
  int userID = 0;
  std::string username;
  int points = 0;
  int lastPlayedSeason = 0;
  /// A ranked level was begun and never reported.
  bool startedLevel = false;
};

struct Season {
  int seasonNumber = 0;
  /// In seconds.
  float timeLeft = 0;
};

struct SeasonSync {
  /// The service says so once for each change.
  bool seasonChanged = false;
  Season season;
  int oldPoints = 0;
  int newPoints = 0;
  /// The points needed for each rank, from the lowest.
  std::vector<int> rankThresholds;
};

struct PlayerState {
  User user;
  SeasonSync seasonSync;
  /// A secret: it is never logged or saved.
  std::string sessionToken;
};

/// Somebody's recorded play of a level.
struct LevelOpponent {
  std::string username;
  int wavesCompleted = 0;
  int heroGearDataIndex = 0;
  int userID = 0;
};

struct UpdatedPoints {
  int oldPoints = 0;
  int newPoints = 0;
};

/// How a request ended. `error` is the service's code, or says what went wrong on the way.
template <class T>
struct OnlineResponse {
  bool success = false;
  T data{};
  std::string error{};
};

using PlayerStateResponse = OnlineResponse<PlayerState>;
using OpponentsResponse = OnlineResponse<std::vector<LevelOpponent>>;
using PointsResponse = OnlineResponse<UpdatedPoints>;

}  // namespace bk::ranked
