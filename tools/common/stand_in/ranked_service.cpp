/*
 * Answers ranked-play requests from their form fields. `Answer` picks the handler by name, notes
 * the time that seasons are reckoned by, and wraps the handler's data or its error code in one
 * JSON envelope. Creating an account issues a token, which the handlers for a signed-in player
 * check through `Authenticate`. Fetching opponents marks a level as started and `UpdatePoints`
 * clears the mark; a mark still set when `PlayerState` runs counts as an abandoned level. Nothing
 * here locks, so calls must not overlap.
 */
#include "common/stand_in/ranked_service.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <random>

namespace bk {
namespace {

using Json = nlohmann::json;
using Form = RankedService::Form;

constexpr int kOldestClientVersion = 1;
constexpr std::chrono::days kSeasonLength{14};
constexpr std::array kRankThresholds{0, 100, 250, 450, 700, 1000};
// Indexed by placement less one: first place gains 40, sixth loses 15. The size also sets how many
// opponents are sent, and the last entry is the price of abandoning a level.
constexpr std::array kPointsByPlacement{40, 25, 15, 5, -5, -15};

// The code thrown here becomes the reply's "error" in `Answer`.
void Require(bool holds, const char* errorCode = "BadRequest") {
  if (!holds) throw std::invalid_argument(errorCode);
}

// A missing field and an empty one are refused alike. The reference points into the form, so it
// lasts only as long as the form does.
const std::string& TextField(const Form& form, const std::string& name) {
  const auto field = form.find(name);
  Require(field != form.end() && !field->second.empty());
  return field->second;
}

// The whole text has to be a number that fits an int: "12" and "-3" pass, while "12a", "+3" and "
// 3" are a BadRequest.
int NumberField(const Form& form, const std::string& name) {
  const std::string& text = TextField(form, name);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  Require(error == std::errc() && end == text.data() + text.size());
  return number;
}

void RequireVersion(const Form& form) {
  Require(NumberField(form, "clientVersion") >= kOldestClientVersion, "UpdateRequired");
}

// Four 32-bit values of eight hex digits each, padded with zeros, so a token is 32 characters
// long.
std::string MakeToken() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

std::optional<std::string> RankedService::Answer(const std::string& request, const Form& form,
                                                 std::chrono::sys_seconds now) {
  static const std::map<std::string, Json (RankedService::*)(const Form&)> kHandlers{
      {"SignIn", &RankedService::SignIn},
      {"CreateAccount", &RankedService::CreateAccount},
      {"SyncSeason", &RankedService::SyncSeason},
      {"GetLevelOpponents", &RankedService::GetLevelOpponents},
      {"UpdatePoints", &RankedService::UpdatePoints},
      {"InsertLevelPlay", &RankedService::InsertLevelPlay},
  };
  const auto handler = kHandlers.find(request);
  if (handler == kHandlers.end()) return std::nullopt;

  // Set before the handler runs, because `CurrentSeason` and `PlayerState` read it.
  _now = now;
  Json reply{{"success", false}, {"data", nullptr}, {"error", nullptr}};
  try {
    // If the handler throws, neither this assignment nor the next takes place, and the reply keeps
    // its null data and false success.
    reply["data"] = (this->*handler->second)(form);
    reply["success"] = true;
  } catch (const std::invalid_argument& refusal) {
    reply["error"] = refusal.what();
  }
  // Names come from the client and may hold invalid UTF-8. It is replaced here, where the default
  // handling would throw.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool RankedService::SetPoints(const std::string& username, int points) {
  Account* account = FindAccount(&Account::username, username);
  if (account) account->points = points;
  return account != nullptr;
}

Json RankedService::SignIn(const Form& form) {
  RequireVersion(form);
  Account* account = FindAccount(&Account::platformUserID, TextField(form, "platformUserID"));
  Require(account != nullptr, "UserNotFound");
  return PlayerState(*account);
}

Json RankedService::CreateAccount(const Form& form) {
  RequireVersion(form);
  const std::string& platformUserID = TextField(form, "platformUserID");
  const std::string& username = TextField(form, "username");
  Require(!FindAccount(&Account::platformUserID, platformUserID), "UserAlreadyExists");
  Require(!FindAccount(&Account::username, username), "UsernameTaken");
  // Accounts are never removed, so the count gives unique ids from 1 up. The made-up opponents
  // have negative ones and can't clash with them.
  const int id = static_cast<int>(_accounts.size()) + 1;
  return PlayerState(_accounts.emplace_back(Account{id, platformUserID, username, MakeToken(), CurrentSeason()}));
}

Json RankedService::SyncSeason(const Form& form) {
  RequireVersion(form);
  return PlayerState(Authenticate(form));
}

Json RankedService::GetLevelOpponents(const Form& form) {
  RequireVersion(form);
  Account& account = Authenticate(form);
  Json opponents = Json::array();
  for (const RecordedPlay& play : PlaysOfLevel(form)) {
    // Leaves out the player's own play and takes five at most, which with the player makes the six
    // placements. The list runs from the latest, so those are the five latest.
    if (play.userID == account.id || opponents.size() + 1 == kPointsByPlacement.size()) continue;
    opponents.push_back({{"Username", play.username},
                         {"WavesCompleted", play.wavesCompleted},
                         {"HeroGearDataIndex", play.heroGearDataIndex},
                         {"UserID", play.userID}});
  }
  // Marked only once the level's fields have been read, so a refused request starts nothing.
  account.startedLevel = true;
  return opponents;
}

Json RankedService::UpdatePoints(const Form& form) {
  Account& account = Authenticate(form);
  const int placement = NumberField(form, "placement");
  Require(placement >= 1 && placement <= std::ssize(kPointsByPlacement));
  // Taking the mark away means that one start pays out once; a second report gets NoLevelStarted.
  // The placement is checked first, so a bad one leaves the mark in place.
  Require(std::exchange(account.startedLevel, false), "NoLevelStarted");
  // Points stop at zero: from 10, sixth place gives max(0, 10 - 15) = 0.
  const int oldPoints = std::exchange(account.points, std::max(0, account.points + kPointsByPlacement[placement - 1]));
  return {{"OldPoints", oldPoints}, {"NewPoints", account.points}};
}

Json RankedService::InsertLevelPlay(const Form& form) {
  const Account& account = Authenticate(form);
  const RecordedPlay play{account.id, account.username, NumberField(form, "wavesCompleted"),
                          NumberField(form, "heroGearDataIndex")};
  auto& plays = PlaysOfLevel(form);
  // A player has one play per level, so the new one replaces the earlier one and goes to the
  // front. All fields have been read by now, so a bad request changes nothing in the list.
  std::erase_if(plays, [&play](const RecordedPlay& earlier) { return earlier.userID == play.userID; });
  plays.insert(plays.begin(), play);
  return nullptr;
}

// Searches by whichever text member is passed in. The pointer leads into `_accounts`, so it must
// not be kept across the creation of an account, which can move them all.
RankedService::Account* RankedService::FindAccount(std::string Account::*field, const std::string& value) {
  const auto found = std::ranges::find(_accounts, value, field);
  return found != _accounts.end() ? &*found : nullptr;
}

// The token finds the account, and the user id has to agree with it. An unknown token is
// InvalidSession before the id is even read; a missing id beside a known token is a BadRequest.
RankedService::Account& RankedService::Authenticate(const Form& form) {
  Account* account = FindAccount(&Account::token, TextField(form, "sessionToken"));
  Require(account && account->id == NumberField(form, "userID"), "InvalidSession");
  return *account;
}

// Though const, this changes the account it is given. The loss for an abandoned level comes before
// `oldPoints` is read, and the halving for a new season after it. With 101 points, an abandoned
// level and a new season, the player drops to 86, then 43, and the reply says OldPoints 86 and
// NewPoints 43.
Json RankedService::PlayerState(Account& account) const {
  const bool abandonedLevel = std::exchange(account.startedLevel, false);
  if (abandonedLevel) account.points = std::max(0, account.points + kPointsByPlacement.back());

  const int oldPoints = account.points;
  const int lastSeason = std::exchange(account.season, CurrentSeason());
  const bool seasonChanged = lastSeason != account.season;
  if (seasonChanged) account.points /= 2;
  // Seasons are counted from the Unix epoch. On day 30 two full seasons have passed, so the season
  // is 2 and 14 - 30 % 14 = 12 days are left. Right at a boundary it is the full 14 days, never
  // zero.
  const std::chrono::seconds timeLeft = kSeasonLength - _now.time_since_epoch() % kSeasonLength;

  return {{"User",
           {{"UserID", account.id},
            {"Username", account.username},
            {"Points", account.points},
            {"LastPlayedSeason", lastSeason},
            {"StartedLevel", abandonedLevel}}},
          {"SeasonSync",
           {{"SeasonChanged", seasonChanged},
            {"Season", {{"SeasonNumber", account.season}, {"TimeLeft", timeLeft.count()}}},
            {"OldPoints", oldPoints},
            {"NewPoints", account.points},
            {"RankThresholds", kRankThresholds}}},
          {"SessionToken", account.token}};
}

int RankedService::CurrentSeason() const { return static_cast<int>(_now.time_since_epoch() / kSeasonLength); }

std::vector<RankedService::RecordedPlay>& RankedService::PlaysOfLevel(const Form& form) {
  // The last numbers are heroes' places in the game's gear database.
  static const std::vector<RecordedPlay> kMadeUp{{-1, "Queen Maud", 12, 26},
                                                 {-2, "Odo the Hasty", 0, 25},
                                                 {-3, "Brannoc", 7, 24},
                                                 {-4, "Tilly Tinkerton", 4, 27},
                                                 {-5, "Old Fennick", 9, 29}};
  const std::pair level(NumberField(form, "chapterIndex"), NumberField(form, "levelIndex"));
  // Copies the made-up plays only when the level is first asked for. Later calls find the stored
  // list, and map references stay valid as other levels are added.
  return _plays.try_emplace(level, kMadeUp).first->second;
}

}  // namespace bk
