#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

/// A handicap that the player takes on for a replay. It sets itself up at its first frame.
class BloodTrial : public Component {
 public:
  /// Asked of the template, so it may use only authored fields.
  virtual std::string GetDescription() const { return Describe(); }

 protected:
  std::string Describe(const TextArguments& arguments = {}) const;
  /// With a multiplier of 0.7 as a "{pct}" of 70.
  std::string DescribeShare(float multiplier) const;
  /// With a multiplier of 1.5 as a "{pct}" of 50.
  std::string DescribeIncrease(float multiplier) const;

 private:
  LocalizedString _descriptionLocalizedString;

  AUTHORED(BloodTrial, Component, _descriptionLocalizedString)
};

}  // namespace bk
