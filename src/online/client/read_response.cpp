/*
 * Turns a web reply into a typed response, reporting bad input as an error text rather than an
 * exception. ReadResponse first passes on a failed transfer and turns away a blank body, then
 * parses the JSON and lets Reader fill the records field by field. Fields that are missing or null
 * keep their defaults, while a value of the wrong type or range throws. The catch blocks turn that
 * into an error, and the half-filled response is dropped.
 */
#include "online/client/read_response.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace bk::ranked {
namespace {

using Json = nlohmann::json;

constexpr const char* kInvalidFormat = "Invalid response format";

// Derives from std::exception so that one handler in ReadResponse takes it together with the JSON
// library's own type errors.
struct WrongShape : std::exception {};

void Require(bool holds) {
  if (!holds) throw WrongShape();
}

/// By its exact name, else in any letter case. A null counts as missing.
const Json* FindField(const Json& record, std::string_view name) {
  Require(record.is_object());
  // Taken as unsigned char, since std::tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  auto field = record.find(name);
  if (field == record.end()) {
    // Tried only when the exact name is absent, so "userid" is accepted for "UserID" but not
    // preferred to it.
    field = record.begin();
    while (field != record.end() && !std::ranges::equal(field.key(), name, {}, lower, lower)) ++field;
  }
  return field == record.end() || field->is_null() ? nullptr : &*field;
}

/// A class only so that its overloads can call each other in any order.
struct Reader {
  template <class T>
  static void Field(const Json& record, std::string_view name, T& value) {
    if (const Json* field = FindField(record, name)) Read(*field, value);
  }

  static void Read(const Json& json, bool& value) { json.get_to(value); }
  static void Read(const Json& json, std::string& value) { json.get_to(value); }

  static void Read(const Json& json, int& value) {
    // A number written 3.0 is read as 3, while 3.5 is refused. The range is checked before the
    // cast, because converting an out-of-range double to int is undefined; 2147483648 is refused.
    const auto number = json.get<double>();
    Require(number == std::trunc(number));
    Require(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max());
    value = static_cast<int>(number);
  }

  static void Read(const Json& json, float& value) {
    const auto number = json.get<double>();
    Require(std::abs(number) <= std::numeric_limits<float>::max());
    value = static_cast<float>(number);
  }

  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    Require(json.is_array());
    // Checked before anything is added, so a list of six opponents is refused whole. Other lists
    // have no such limit.
    if constexpr (std::same_as<T, LevelOpponent>) Require(json.size() <= kMostOpponents);
    for (const Json& item : json) Read(item, list.emplace_back());
  }

  static void Read(const Json& json, User& user) {
    Field(json, "UserID", user.userID);
    Field(json, "Username", user.username);
    Field(json, "Points", user.points);
    Field(json, "LastPlayedSeason", user.lastPlayedSeason);
    Field(json, "StartedLevel", user.startedLevel);
  }

  static void Read(const Json& json, Season& season) {
    Field(json, "SeasonNumber", season.seasonNumber);
    Field(json, "TimeLeft", season.timeLeft);
  }

  static void Read(const Json& json, SeasonSync& sync) {
    Field(json, "SeasonChanged", sync.seasonChanged);
    Field(json, "Season", sync.season);
    Field(json, "OldPoints", sync.oldPoints);
    Field(json, "NewPoints", sync.newPoints);
    Field(json, "RankThresholds", sync.rankThresholds);
  }

  static void Read(const Json& json, PlayerState& state) {
    Field(json, "User", state.user);
    Field(json, "SeasonSync", state.seasonSync);
    Field(json, "SessionToken", state.sessionToken);
  }

  static void Read(const Json& json, LevelOpponent& opponent) {
    Field(json, "Username", opponent.username);
    Field(json, "WavesCompleted", opponent.wavesCompleted);
    Field(json, "HeroGearDataIndex", opponent.heroGearDataIndex);
    Field(json, "UserID", opponent.userID);
  }

  static void Read(const Json& json, UpdatedPoints& points) {
    Field(json, "OldPoints", points.oldPoints);
    Field(json, "NewPoints", points.newPoints);
  }

  template <class T>
  static void Read(const Json& json, OnlineResponse<T>& response) {
    Field(json, "success", response.success);
    // A failure is read without looking for data; a missing success flag counts as one, since it
    // defaults to false.
    if (!response.success) return Field(json, "error", response.error);
    const Json* data = FindField(json, "data");
    // A success without data, or with null, is an invalid format rather than a record of defaults.
    Require(data != nullptr);
    Read(*data, response.data);
  }
};

}  // namespace

template <class T>
OnlineResponse<T> ReadResponse(const platform::WebResponse& reply) {
  if (!reply.succeeded) return {.error = reply.error};
  // Blank bodies are caught here because the parser would report them as invalid JSON instead.
  if (reply.body.find_first_not_of(" \t\r\n") == std::string::npos) return {.error = kInvalidFormat};
  try {
    OnlineResponse<T> response;
    Reader::Read(Json::parse(reply.body), response);
    return response;
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the reply, which may hold the session token.
    Log::Error("The ranked service's reply is not JSON, at byte {}", error.byte);
    return {.error = "Invalid JSON"};
  } catch (const std::exception&) {
    return {.error = kInvalidFormat};
  }
}

// The template's body is visible only in this source, so each type that callers use needs an
// instantiation here.
template PlayerStateResponse ReadResponse(const platform::WebResponse&);
template OpponentsResponse ReadResponse(const platform::WebResponse&);
template PointsResponse ReadResponse(const platform::WebResponse&);

}  // namespace bk::ranked
