/*
 * Turns each reporting call into one debug line. Calls that expect an answer get a fixed,
 * favourable one through the callback queue, so the caller hears back on a later Deliver, as with
 * a real service, and not inside its own call.
 */
#include "platform/logging_services.h"

#include "platform/log.h"

namespace bk::platform {
namespace {

template <class Number>
std::string Suffix(std::optional<Number> number) {
  // A value of 3 gives " = 3"; a missing one adds nothing, while a zero is still written.
  return number ? fmt::format(" = {}", *number) : "";
}

}  // namespace

void LoggingAds::Initialize(const AdsOptions& options, std::function<void(std::optional<std::string>)> done) {
  Log::Debug("{}initialize: privacy dialog {}, consent {}, age-restricted {}, opted out {}, pause {}, delay retries {}",
             kLogPrefix, options.showPrivacyDialog, options.hasPersonalisedDataConsent, options.isAgeRestrictedUser,
             options.optsOutOfDataSale, options.pauseGameDuringAds, options.delayRewardedRetries);
  // No message means no error. The closure owns the callback alone, so it doesn't need this object
  // when it runs.
  _callbacks.Post([done = std::move(done)] { done(std::nullopt); });
}

void LoggingAnalytics::Initialize() { Log::Debug("[Analytics] initialize"); }

void LoggingAnalytics::SendProgression(ProgressionStatus status, const std::vector<std::string>& names,
                                       std::optional<int> score) {
  // Names "a" and "b" completed with score 7 are logged as "complete a:b = 7".
  Log::Debug("[Analytics] progression {} {}{}", status == ProgressionStatus::Complete ? "complete" : "fail",
             fmt::join(names, ":"), Suffix(score));
}

void LoggingAnalytics::SendDesign(std::string_view id, std::optional<double> value) {
  Log::Debug("[Analytics] design {}{}", id, Suffix(value));
}

void LoggingSecondAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  Log::Debug("[SecondAnalytics] check dependencies");
  // Nothing is examined; the answer is fixed.
  _callbacks.Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LoggingAttribution::Initialize() { Log::Debug("[Attribution] initialize"); }

void LoggingAttribution::SendEvent(std::string_view name, const std::vector<std::string>& arguments) {
  Log::Debug("[Attribution] event {}({})", name, fmt::join(arguments, ", "));
}

}  // namespace bk::platform
