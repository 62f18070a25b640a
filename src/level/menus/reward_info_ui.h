#pragma once

#include <map>

#include "core/currency/currency_amount.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class PopoverUI;

/// Lies over a reward's tile. A tap on it tells what the currency is good for, until the next touch.
class RewardInfoUI final : public Component {
 public:
  void Setup(CurrencyType currency, PopoverUI& popover);
  void ShowPopover();

 private:
  std::map<CurrencyType, LocalizedString> _names;
  std::map<CurrencyType, LocalizedString> _descriptions;

  CurrencyType _currency{};
  Ref<PopoverUI> _popover;

  AUTHORED(RewardInfoUI, Component, _names, _descriptions)
};

}  // namespace bk
