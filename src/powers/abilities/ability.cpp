/*
 * Builds an item's text for the tier asked about, not the current one: the tier picks the
 * localized text, and the placeholders that have a value at that tier fill it.
 */
#include "powers/abilities/ability.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Ability)

std::string Ability::GetTierDisplayDescription(int tier) const {
  const auto description = _descriptions.find(tier);
  if (description == _descriptions.end()) return UnknownTierText();

  TextArguments arguments;
  for (const Placeholder& placeholder : GetPlaceholders()) {
    if (const auto value = placeholder.valueAt(tier)) arguments.emplace_back(placeholder.name, *value);
  }
  return MyUtilities::GetLocalizedStringSafe(description->second, arguments);
}

}  // namespace bk
