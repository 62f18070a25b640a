#pragma once

#include <string>

#include "engine/content/authored.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

class TownUnlockData;

/// One choice in the building menu. Content gives it localised texts; one that the game composes has plain ones.
class BuildingOption {
 public:
  BuildingOption() = default;
  BuildingOption(std::string name, std::string description, Picture icon, Ref<TownUnlockData> unlockData = {});

  /// The town unlock that gates it, or none.
  TownUnlockData* UnlockData() const { return _unlockData; }
  bool IsLocked() const;
  Picture Icon() const { return _icon; }
  std::string DisplayName() const;
  std::string DisplayDescription() const;

 private:
  Ref<TownUnlockData> _unlockData;
  LocalizedString _name;
  LocalizedString _description;
  Picture _icon;
  std::string _nameString;
  std::string _descriptionString;

  AUTHORED_RECORD(BuildingOption, _unlockData, _name, _description, _icon)
};

}  // namespace bk
