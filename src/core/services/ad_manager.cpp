#include "core/services/ad_manager.h"

#include "engine/content/register.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace bk {

REGISTER_TYPE(AdManager)

void AdManager::Initialize() {
  // The terms, which the player has accepted by now, take the place of the service's own dialog.
  const platform::AdsOptions options{
      .showPrivacyDialog = false,
      .hasPersonalisedDataConsent = true,
      .isAgeRestrictedUser = false,
      .optsOutOfDataSale = false,
      .pauseGameDuringAds = false,
      .delayRewardedRetries = true,
  };
  platform::Platform::Current().GetAds().Initialize(options, [](const std::optional<std::string>& error) {
    if (error) {
      Log::Error("{}The initialization has failed with error {}", platform::Ads::kLogPrefix, *error);
    } else {
      Log::Info("{}The initialization has succeeded", platform::Ads::kLogPrefix);
    }
  });
}

}  // namespace bk
