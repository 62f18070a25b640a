/*
 * Draws one batch as an icon with an amount and opens a popover about its enemy on request. The
 * batch is held by plain pointer, and the icon follows its change event, while the amount is
 * written once in Setup.
 */
#include "level/hud/unit_batch_marker_ui.h"

#include "combat/enemies/enemy_unit_data.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/hud/screen_pin.h"
#include "level/hud/unit_batch_info_popover.h"
#include "level/waves/wave.h"

namespace bk {

REGISTER_TYPE(UnitBatchMarkerUI, ShowPopover)

void UnitBatchMarkerUI::Setup(UnitBatch& unitBatch) {
  _unitBatch = &unitBatch;
  unitBatch.OnEnemyUnitDataChanged.Subscribe(this, &UnitBatchMarkerUI::ShowIcon);
  _unitAmountText->SetText(std::to_string(unitBatch.Amount()));
  ShowIcon();
}

void UnitBatchMarkerUI::ShowPopover() {
  // Closing first keeps it to one popover for each badge.
  ClosePopover();
  // The result is used unchecked, so a badge has to stand somewhere below a ScreenPin.
  FindInParents<ScreenPin>()->BringToFront();
  _spawnedUnitBatchInfoPopover = _unitBatchInfoPopoverPrefab.SpawnUnder(GetEntity());
  _spawnedUnitBatchInfoPopover->Setup(_unitBatch->GetEnemyUnitData(), Get<RectTransform>());
}

void UnitBatchMarkerUI::OnFirstFrame() {
  Input::Instance().OnFingerDown.Subscribe(this, &UnitBatchMarkerUI::ClosePopover);
}

void UnitBatchMarkerUI::ShowIcon() { _unitIconImage->SetSprite(_unitBatch->GetEnemyUnitData().Icon()); }

void UnitBatchMarkerUI::ClosePopover() {
  if (_spawnedUnitBatchInfoPopover) _spawnedUnitBatchInfoPopover->GetEntity().Destroy();
}

}  // namespace bk
