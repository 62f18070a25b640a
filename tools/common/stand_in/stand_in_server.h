#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace bk {

/// Stands in for all that the game asks of the web, the ranked-play service and the server clock: over HTTPS, on a
/// free port of the loopback address, for as long as it lives.
class StandInServer {
 public:
  /// The clock's path. The others are such as "/BrightkeepPVP/SignIn.php".
  static constexpr const char* kClockPath = "/";

  struct Request {
    std::string path;
    std::string contentType;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body = {};
    /// Empty leaves the header out.
    std::string date = {};
    /// Says nothing for as long as the server lives.
    bool hangs = false;
  };

  StandInServer();
  ~StandInServer();

  /// Points the settings at this server, and has them trust its certificate, which it writes into the folder.
  void Configure(platform::Settings& settings, const std::filesystem::path& folder) const;

  /// The clock, and the seasons with it, go by this machine's until they are made to stand at some time.
  void SetTime(std::chrono::sys_seconds time);
  /// False if nobody has that name.
  bool SetPoints(const std::string& username, int points);
  /// Gives this reply on that path from now on, or with none its own again.
  void Override(const std::string& path, std::optional<Reply> reply);
  /// What was posted since the last call, as it came.
  std::vector<Request> TakeRequests();

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace bk
