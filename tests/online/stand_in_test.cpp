#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "common/stand_in/ranked_service.h"

namespace bk {
namespace {

TEST(StandInTest, ItGivesTheFourCodesAndShowsAPlayToOthersOnly) {
  RankedService service;
  const auto ask = [&service](const char* request, RankedService::Form form) {
    // The form is the lambda's own copy. A version given by the caller stays, which lets the first
    // request below pose as an outdated game.
    if (!form.contains("clientVersion")) form.emplace("clientVersion", "1");
    return nlohmann::json::parse(service.Answer(request, form, {}).value());
  };
  const auto create = [&ask](const char* id, const char* name) {
    return ask("CreateAccount", {{"platformUserID", id}, {"username", name}});
  };
  EXPECT_EQ(ask("SignIn", {{"clientVersion", "0"}, {"platformUserID", "a"}})["error"], "UpdateRequired");
  EXPECT_EQ(ask("SignIn", {{"platformUserID", "a"}})["error"], "UserNotFound");
  const auto ada = create("a", "Ada")["data"];
  EXPECT_EQ(create("a", "Other")["error"], "UserAlreadyExists");
  EXPECT_EQ(create("b", "Ada")["error"], "UsernameTaken");
  // The refused attempt under a taken name left no account behind, so the same id can still create
  // one.
  const auto bo = create("b", "Bo")["data"];

  const auto playOf = [](const nlohmann::json& state) {
    // The id is a number, so dump gives its bare digits; on the token it would keep the quotes,
    // hence get.
    return RankedService::Form{{"userID", state["User"]["UserID"].dump()},
                               {"sessionToken", state["SessionToken"].get<std::string>()},
                               {"chapterIndex", "1"},
                               {"levelIndex", "2"},
                               {"wavesCompleted", "6"},
                               {"heroGearDataIndex", "23"}};
  };
  ask("InsertLevelPlay", playOf(ada));
  const auto opponents = ask("GetLevelOpponents", playOf(bo))["data"];
  // One play has been recorded, so the service fills the other four places itself.
  EXPECT_EQ(opponents.size(), 5U);
  EXPECT_EQ(opponents[0]["Username"], "Ada");
  EXPECT_THAT(ask("GetLevelOpponents", playOf(ada)).dump(), testing::Not(testing::HasSubstr("Ada")));
}

}  // namespace
}  // namespace bk
