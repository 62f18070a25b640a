#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class Image;
class Text;
class UnitBatch;
class UnitBatchInfoPopover;

/// The badge of one batch on a sub-wave's marker. A tap on it tells about the enemy until the next touch.
class UnitBatchMarkerUI final : public Component {
 public:
  /// The batch has to outlive the badge, which the marker above sees to.
  void Setup(UnitBatch& unitBatch);
  UnitBatch& GetUnitBatch() const { return *_unitBatch; }
  void ShowPopover();

 private:
  void OnFirstFrame() override;
  void ShowIcon();
  void ClosePopover();

  Ref<Image> _unitIconImage;
  Ref<Text> _unitAmountText;
  Template<UnitBatchInfoPopover> _unitBatchInfoPopoverPrefab;

  UnitBatch* _unitBatch = nullptr;
  Ref<UnitBatchInfoPopover> _spawnedUnitBatchInfoPopover;

  AUTHORED(UnitBatchMarkerUI, Component, _unitIconImage, _unitAmountText, _unitBatchInfoPopoverPrefab)
};

}  // namespace bk
