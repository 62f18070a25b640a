#pragma once

#include <fmt/format.h>

#include "common/stand_in/stand_in_server.h"
#include "core/services/google_play_games_manager.h"
#include "online/online_manager.h"
#include "support/level_fixture.h"

namespace bk {

/// The game of a player who has reached ranked play, with the stand-in for its service.
class RankedFixture : public LevelFixture {
 protected:
  using Reply = StandInServer::Reply;

  void SetUp() override {
    server.Configure(options.platform.settings, folder.Path());
    WriteSave(R"({"ChapterReachedIndex": 1})");
  }

  static OnlineManager& Online() { return OnlineManager::Instance(); }
  static int Coins() { return Game().Coins().Amount(); }

  void SignInToPlatform() {
    GooglePlayGamesManager::Instance().ManuallySignIn();
    Frames(5);
  }
  /// Boots into the main menu, with an account under the name "Ada".
  void BootWithAccount() {
    Boot();
    SignInToPlatform();
    ASSERT_TRUE(Await(Online().CreateAccount("Ada")).success);
    server.TakeRequests();
  }

  template <class T>
  T Await(Task<T> request) {
    const auto result = std::make_shared<std::optional<T>>();
    Online().Run(Keep(std::move(request), result));
    EXPECT_TRUE(RunUntil([&] { return result->has_value(); }));
    return result->value_or(T());
  }

  // The service's next words, for a request such as "SignIn".
  void Answer(std::string_view request, std::optional<Reply> reply) {
    server.Override(fmt::format("/BrightkeepPVP/{}.php", request), std::move(reply));
  }
  void Grant(std::string_view request, std::string_view data) {
    Answer(request, Reply{.body = fmt::format(R"({{"success": true, "data": {}}})", data)});
  }
  void Refuse(std::string_view request, std::string_view code) {
    Answer(request, Reply{.body = fmt::format(R"({{"success": false, "data": [], "error": "{}"}})", code)});
  }

  /// How many such requests were sent since the server's were last taken.
  long CountSent(std::string_view request) {
    const std::string path = fmt::format("/BrightkeepPVP/{}.php", request);
    return std::ranges::count(server.TakeRequests(), path, &StandInServer::Request::path);
  }

  /// The newest toast's words, after which there is none.
  std::string TakeToast() {
    RunFor(0.1);
    const auto toasts = Sight::FindAll("toast");
    std::string words = toasts.empty() ? "" : Sight::Read(*toasts.back());
    for (Entity* toast : toasts) toast->Destroy();
    Frames();
    return words;
  }

  StandInServer server;

 private:
  template <class T>
  static Sequence Keep(Task<T> request, std::shared_ptr<std::optional<T>> result) {
    *result = co_await request;
  }
};

}  // namespace bk
