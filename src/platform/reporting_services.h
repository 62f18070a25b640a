#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The outside services that the game reports to. Results arrive on a later frame.
namespace bk::platform {

struct AdsOptions {
  bool showPrivacyDialog = true;
  bool hasPersonalisedDataConsent = false;
  bool isAgeRestrictedUser = false;
  bool optsOutOfDataSale = false;
  bool pauseGameDuringAds = true;
  bool delayRewardedRetries = false;
};

/// Ads mediation.
class Ads {
 public:
  /// What lines about this service start with.
  static constexpr std::string_view kLogPrefix = "[Ads] ";

  virtual ~Ads() = default;
  /// `done` is given the error text, or none on success.
  virtual void Initialize(const AdsOptions& options, std::function<void(std::optional<std::string>)> done) = 0;
};

enum class ProgressionStatus { Complete, Fail };

/// Progression and design events.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Initialize() = 0;
  /// Takes up to three names, the widest first.
  virtual void SendProgression(ProgressionStatus status, const std::vector<std::string>& names,
                               std::optional<int> score) = 0;
  /// The id's parts are separated by colons.
  virtual void SendDesign(std::string_view id, std::optional<double> value) = 0;
};

enum class DependencyStatus { Available, Disabled, Missing, UpdateRequired };

/// The second analytics service, which has to find its dependencies on the device before it can be used.
class SecondAnalytics {
 public:
  virtual ~SecondAnalytics() = default;
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
};

/// Install attribution.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Initialize() = 0;
  /// The arguments alternate names and values.
  virtual void SendEvent(std::string_view name, const std::vector<std::string>& arguments) = 0;
};

}  // namespace bk::platform
