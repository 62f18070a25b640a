#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class PerkData;

/// A power that the player picks from a draw and keeps until the level ends. It acts from its first frame, so it never
/// hears of its own selection.
class Perk : public Component {
 public:
  std::string DisplayName() const;
  /// Cards ask the template, so it may use authored fields only.
  virtual std::string GetDisplayDescription() const = 0;
  Picture Icon() const { return _icon; }
  const std::string& AnalyticsName() const { return _analyticsName; }

  /// The asset that it was spawned from.
  PerkData& GetPerkData() const { return *_perkData; }
  void SetPerkData(PerkData& data);

  /// Set by a perk with a once-only effect when that is spent. The level session keeps it.
  bool IsUsed = false;

 protected:
  /// The authored description, with its placeholders filled in.
  std::string Describe(const TextArguments& arguments = {}) const;
  /// For a text that shows a multiplier of 1.4 as an `increasedPct` of 40.
  std::string DescribeIncrease(float multiplier) const;
  /// The same for `increasedHealthPct` and `increasedDamagePct`.
  std::string DescribeIncreases(float healthMultiplier, float damageMultiplier) const;
  /// For a text that shows a multiplier of 0.4 as 40.
  std::string DescribeShare(std::string_view placeholder, float multiplier) const;
  /// Sets `IsUsed` and saves the level session, so that a resumed level doesn't grant the effect again.
  void Spend();

 private:
  /// After all that appears with it. A resumed perk then follows the gear as a drawn one does, and no troop is both
  /// found in the level and announced later.
  int FirstFrameOrder() const final { return 1; }

  LocalizedString _name;
  LocalizedString _description;
  Picture _icon;
  std::string _analyticsName;

  Ref<PerkData> _perkData;

  AUTHORED(Perk, Component, _name, _description, _icon, _analyticsName)
};

}  // namespace bk
