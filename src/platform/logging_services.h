/*
 * Implements four reporting interfaces. Ads and second analytics take a callback, so they are
 * given the queue to answer through; analytics and attribution only receive, and so hold no state.
 */
#pragma once

#include "platform/callback_queue.h"
#include "platform/reporting_services.h"

// Back ends that write each call to the log at debug level. Nothing leaves the machine.
namespace bk::platform {

class LoggingAds final : public Ads {
 public:
  explicit LoggingAds(CallbackQueue& callbacks) : _callbacks(callbacks) {}
  void Initialize(const AdsOptions& options, std::function<void(std::optional<std::string>)> done) override;

 private:
  // Borrowed, not owned: the queue must outlive this object, and has to be delivered for the
  // answer to arrive.
  CallbackQueue& _callbacks;
};

class LoggingAnalytics final : public Analytics {
 public:
  void Initialize() override;
  void SendProgression(ProgressionStatus status, const std::vector<std::string>& names,
                       std::optional<int> score) override;
  void SendDesign(std::string_view id, std::optional<double> value) override;
};

class LoggingSecondAnalytics final : public SecondAnalytics {
 public:
  explicit LoggingSecondAnalytics(CallbackQueue& callbacks) : _callbacks(callbacks) {}
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;

 private:
  // Borrowed in the same way. Sharing one queue with the other services keeps all their answers in
  // the order they were posted.
  CallbackQueue& _callbacks;
};

class LoggingAttribution final : public Attribution {
 public:
  void Initialize() override;
  void SendEvent(std::string_view name, const std::vector<std::string>& arguments) override;
};

}  // namespace bk::platform
