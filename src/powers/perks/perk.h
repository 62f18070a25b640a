#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class PerkData;

/// A power that the player picks from a draw, and keeps for the rest of the level.
class Perk : public Component {
 public:
  std::string DisplayName() const;
  /// Asked of the template, so it may use only authored fields.
  virtual std::string GetDisplayDescription() const = 0;
  const Picture& Icon() const { return _icon; }
  const std::string& AnalyticsName() const { return _analyticsName; }

  /// The asset that it was spawned from.
  PerkData& GetPerkData() const { return *_perkData; }
  void SetPerkData(PerkData& data);

  /// Set by a perk whose once-only effect is spent. A level session keeps it.
  bool IsUsed = false;

 private:
  LocalizedString _name;
  Picture _icon;
  std::string _analyticsName;

  Ref<PerkData> _perkData;

  AUTHORED(Perk, Component, _name, _icon, _analyticsName)
};

}  // namespace bk
