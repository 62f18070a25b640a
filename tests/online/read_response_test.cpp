/*
 * Feeds reply bodies to ReadResponse and checks what comes out as typed data or as an error. It
 * covers the matching of keys, the refusal of values that don't fit their fields and what reaches
 * the log.
 */
#include "online/client/read_response.h"

#include <gmock/gmock.h>

#include "support/log_recorder.h"

namespace bk::ranked {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Marks the transfer itself as successful, so a failure can come from the body alone.
template <class T>
OnlineResponse<T> Read(std::string body) {
  platform::WebResponse reply;
  reply.succeeded = true;
  reply.body = std::move(body);
  return ReadResponse<T>(reply);
}

TEST(ReadResponseTest, KeysMatchExactlyThenInAnyCaseAndMayBeMissing) {
  // "Points" wins with 2 although it is neither first nor last, as it matches exactly; "userid"
  // has no exact rival and is taken in its other case. A null name and a missing flag leave their
  // defaults, and the unknown "Extra" is ignored.
  const auto response = Read<PlayerState>(R"({"Success": true, "Extra": [1], "DATA": {
      "user": {"POINTS": 1, "Points": 2, "points": 3, "userid": 7, "Username": null},
      "SeasonSync": {"season": {"timeleft": 90.5}, "RankThresholds": [0, 100]}, "sessiontoken": "t"}})");
  ASSERT_TRUE(response.success) << response.error;
  const auto& [user, sync, token] = response.data;
  EXPECT_EQ(std::tie(user.points, user.userID, user.username, user.startedLevel), std::tuple(2, 7, "", false));
  EXPECT_EQ(sync.season.timeLeft, 90.5F);
  EXPECT_THAT(sync.rankThresholds, ElementsAre(0, 100));
  EXPECT_EQ(token, "t");
}

TEST(ReadResponseTest, AReplyOfTheWrongShapeIsRefused) {
  const LogRecorder log;
  for (const char* body : {"null", "", "[]", "7", R"({"success": "yes"})", R"({"success": true})",
                           R"({"success": true, "data": null})", R"({"success": true, "data": []})"}) {
    EXPECT_EQ(Read<PlayerState>(body).error, "Invalid response format") << body;
  }
  // Numbers one past either end of a 32-bit int, a fraction, numbers too large for their type and
  // values of the wrong kind. None may be rounded, wrapped or converted, and one bad field refuses
  // the whole reply.
  for (const std::string data :
       {R"("User": {"Points": 2147483648})", R"("User": {"Points": -2147483649})", R"("User": {"Points": 1.5})",
        R"("User": {"Points": 1e999})", R"("User": {"Points": true})", R"("User": {"Username": 5})",
        R"("SeasonSync": {"Season": {"TimeLeft": 1e39}})", R"("SeasonSync": {"RankThresholds": {"a": 1}})"}) {
    const auto response = Read<PlayerState>(R"({"success": true, "data": {)" + data + "}}");
    EXPECT_FALSE(response.success) << data;
    EXPECT_EQ(response.error, "Invalid response format") << data;
  }
  using Opponents = std::vector<LevelOpponent>;
  // Five opponents are the most a reply may bring; empty objects are fine, since missing keys are
  // allowed.
  EXPECT_TRUE(Read<Opponents>(R"({"success": true, "data": [{}, {}, {}, {}, {}]})").success);
  EXPECT_EQ(Read<Opponents>(R"({"success": true, "data": [{}, {}, {}, {}, {}, {}]})").error, "Invalid response format");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(ReadResponseTest, ATruncatedReplyIsLoggedWithoutItsText) {
  const LogRecorder log;
  EXPECT_EQ(Read<PlayerState>(R"({"success": true, "data": {"SessionToken": "hush)").error, "Invalid JSON");
  // The cut falls inside the session token, so quoting the text in the log would give the token
  // away.
  EXPECT_THAT(log.Errors(), ElementsAre(Not(HasSubstr("hush"))));
}

}  // namespace
}  // namespace bk::ranked
