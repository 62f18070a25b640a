#include "powers/abilities/ability.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/text/number_text.h"

namespace bk {
namespace {

/// The numbers are what changes from tier to tier, so they stand out from the words.
std::string Highlighted(float number) { return "<color=#53C53B>" + NumberText(number) + "</color>"; }

}  // namespace

REGISTER_TYPE(Ability)

std::string Ability::GetTierDisplayDescription(int tier) const {
  const auto description = _descriptions.find(tier);
  if (description == _descriptions.end()) return UnknownTierText();

  TextArguments arguments;
  for (const Placeholder& placeholder : GetPlaceholders()) {
    if (const auto value = placeholder.valueAt(tier)) arguments.emplace_back(placeholder.name, Highlighted(*value));
  }
  return MyUtilities::GetLocalizedStringSafe(description->second, arguments);
}

}  // namespace bk
