/*
 * Ties a reward tile to the shared popover, which it fills on a tap and hides on the next touch.
 * `Setup` must come before `ShowPopover`.
 */
#include "level/menus/reward_info_ui.h"

#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "level/scenery/popover_ui.h"

namespace bk {

REGISTER_TYPE(RewardInfoUI, ShowPopover)

void RewardInfoUI::Setup(CurrencyType currency, PopoverUI& popover) {
  _currency = currency;
  _popover = popover;
  Input::Instance().OnFingerDown.Subscribe(this, [this] { _popover->GetEntity().Hide(); });
}

void RewardInfoUI::ShowPopover() {
  _popover->GetEntity().Show();
  // A currency without an authored name and description throws here.
  _popover->Setup(_names.at(_currency).Resolve(), _descriptions.at(_currency).Resolve(), Get<RectTransform>());
}

}  // namespace bk
