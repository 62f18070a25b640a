/*
 * Nests two recorders to check that the outer one still hears after the inner has gone, and that
 * braces in an argument are printed as they are.
 */
#include <gmock/gmock.h>

#include "support/log_recorder.h"

namespace bk {
namespace {

using testing::ElementsAre;

TEST(Log, ListenerHearsEveryLevelUntilItIsGone) {
  LogRecorder outer;
  {
    LogRecorder inner;
    Log::Debug("night {}", 3);
    EXPECT_THAT(inner.Lines(), ElementsAre("night 3"));
  }
  Log::Error("{}", "braces {} in an argument");
  EXPECT_THAT(outer.Errors(), ElementsAre("braces {} in an argument"));
}

}  // namespace
}  // namespace bk
