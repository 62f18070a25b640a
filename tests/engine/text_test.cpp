/*
 * Checks how numbers turn into text and how localized strings fill in their named arguments, using
 * the engine fixture for content and for the log of errors.
 */
#include "engine/text/localization.h"
#include "engine/text/localized_string.h"
#include "engine/text/number_text.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

using LocalizationTest = EngineFixture;

TEST_F(LocalizationTest, NumbersShowNoFloatNoiseAndRoundHalvesAwayFromZero) {
  // The float difference is about 0.10000002, and the product on the next line about 14.999998.
  EXPECT_EQ(NumberText(1.2F - 1.1F), "0.1");
  EXPECT_EQ(NumberText((1.15F - 1) * 100), "15");
  EXPECT_EQ(NumberText(100.0 / 3), "33.3333");
  EXPECT_EQ(NumberText(-1200), "-1200");
  EXPECT_EQ(RoundedText(2.5), "3");
  EXPECT_EQ(RoundedText(-2.5), "-3");
  EXPECT_EQ(RoundedText(-0.2), "0");
  EXPECT_EQ(RoundedText(10.1, 2), "10.1");
}

TEST_F(LocalizationTest, FillsNamedArgumentsAndFallsBackToEnglish) {
  Content::Instance().Provide("locales/en/test.yaml", "test: {pay: 'Pay {amount} to {who}, {who}!'}");
  Localization::Instance().SelectLocale("de");
  const LocalizedString text("test.pay");
  // An inserted value is not searched for placeholders again, so the {amount} passed as who stays
  // as it is.
  EXPECT_EQ(text.Resolve({{"who", "{amount}"}, {"amount", 2.5F}}), "Pay 2.5 to {amount}, {amount}!");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  // A missing argument leaves its placeholder standing and logs one error.
  EXPECT_EQ(text.Resolve({{"who", "me"}}), "Pay {amount} to me, me!");
  EXPECT_THAT(log.Errors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace bk
