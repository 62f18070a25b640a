#pragma once

#include <chrono>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bk {

/// Just enough of a ranked-play service to play against, with all of its state in memory. It takes a player's platform
/// id on trust, which a real one must not.
class RankedService {
 public:
  using Form = std::multimap<std::string, std::string>;

  /// The body of the reply to a request such as "SignIn"; none if there is no such request.
  std::optional<std::string> Answer(const std::string& request, const Form& form, std::chrono::sys_seconds now);
  /// False if nobody has that name.
  bool SetPoints(const std::string& username, int points);

 private:
  struct Account {
    int id = 0;
    std::string platformUserID;
    std::string username;
    std::string token;
    int season = 0;
    int points = 0;
    bool startedLevel = false;
  };

  struct RecordedPlay {
    int userID = 0;
    std::string username;
    int wavesCompleted = 0;
    int heroGearDataIndex = 0;
  };

  // Each gives the reply's data, or throws its error code.
  nlohmann::json SignIn(const Form& form);
  nlohmann::json CreateAccount(const Form& form);
  nlohmann::json SyncSeason(const Form& form);
  nlohmann::json GetLevelOpponents(const Form& form);
  nlohmann::json UpdatePoints(const Form& form);
  nlohmann::json InsertLevelPlay(const Form& form);

  Account* FindAccount(std::string Account::*field, const std::string& value);
  Account& Authenticate(const Form& form);
  /// Settles a new season and an abandoned level, and so reports each once.
  nlohmann::json PlayerState(Account& account) const;
  int CurrentSeason() const;
  /// The latest first. A level starts out with five made-up ones.
  std::vector<RecordedPlay>& PlaysOfLevel(const Form& form);

  std::chrono::sys_seconds _now;
  std::vector<Account> _accounts;
  std::map<std::pair<int, int>, std::vector<RecordedPlay>> _plays;
};

}  // namespace bk
