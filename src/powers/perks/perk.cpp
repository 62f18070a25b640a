#include "powers/perks/perk.h"

#include "core/save/save_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "powers/perks/perk_data.h"

namespace bk {

REGISTER_TYPE(Perk)

std::string Perk::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_name); }

void Perk::SetPerkData(PerkData& data) { _perkData = data; }

std::string Perk::Describe(const TextArguments& arguments) const {
  return MyUtilities::GetLocalizedStringSafe(_description, arguments);
}

void Perk::Spend() {
  IsUsed = true;
  SaveManager::Instance().TrySaveLevelSession();
}

}  // namespace bk
