/*
 * Answers for a menu choice from one of two sources: localised texts if it has a localised name,
 * otherwise the plain strings given to the constructor. Without unlock data a choice is never
 * locked.
 */
#include "combat/buildings/building_option.h"

#include "core/utilities/my_utilities.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

BuildingOption::BuildingOption(std::string name, std::string description, Picture icon, Ref<TownUnlockData> unlockData)
    : _unlockData(unlockData), _icon(icon), _nameString(std::move(name)), _descriptionString(std::move(description)) {}

bool BuildingOption::IsLocked() const { return _unlockData && !_unlockData->IsUnlocked(); }

std::string BuildingOption::DisplayName() const {
  return _name.IsEmpty() ? _nameString : MyUtilities::GetLocalizedStringSafe(_name);
}

std::string BuildingOption::DisplayDescription() const {
  // The name decides here too, so that both texts come from the same source.
  return _name.IsEmpty() ? _descriptionString : MyUtilities::GetLocalizedStringSafe(_description);
}

}  // namespace bk
