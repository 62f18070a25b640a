/*
 * Hands the yielded shards to the currency widget, counted in the Dismantle currency.
 */
#include "meta/reveal/dismantle_screen_ui.h"

#include "core/widgets/currency_container_ui.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(DismantleScreenUI)

void DismantleScreenUI::Setup(int shards) { _currencyContainerUI->Setup(CurrencyType::Dismantle, shards); }

}  // namespace bk
