#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/text/localized_string.h"
#include "meta/shop/timed_claim_data.h"

namespace bk {

/// What the shop's free offers share. Whenever one is shown it asks for the server's time, and without an answer
/// nothing can be claimed.
class TimedClaimUI : public Component {
 protected:
  enum class ClaimState { Loading, Free, Bonus, Waiting };

  void OnEnable() override;

  ClaimState GetClaimState() const;
  /// "Loading", "Free (2)", "Free" or the time left.
  std::string ClaimStatusText() const;
  /// These mark the free claim and the bonus as taken. False when that one isn't on offer.
  bool Claim();
  bool ClaimAd();

 private:
  virtual TimedClaimData& ClaimData() const = 0;
  virtual bool HasBonusClaim() const = 0;
  virtual void UpdateClaimUI() = 0;

  void GetServerUtcTimeCallback(std::optional<DateTime> serverTime);

  LocalizedString _freeLocalizedString;
  LocalizedString _loadingLocalizedString;

  std::optional<DateTime> _serverUtcTime;

  AUTHORED(TimedClaimUI, Component, _freeLocalizedString, _loadingLocalizedString)
};

}  // namespace bk
