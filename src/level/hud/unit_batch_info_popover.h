#pragma once

#include "engine/scene/component.h"

namespace bk {

class EnemyUnitData;
class RectTransform;
class Text;

/// An enemy's name and description, beside its badge on the side that has room.
class UnitBatchInfoPopover final : public Component {
 public:
  /// To be spawned under the badge.
  void Setup(const EnemyUnitData& enemy, const RectTransform& badge);

 private:
  Ref<Text> _unitName;
  Ref<Text> _unitDescription;
  /// How far it reaches back over the badge's upper or lower edge.
  float _overlap = 5;

  AUTHORED(UnitBatchInfoPopover, Component, _unitName, _unitDescription, _overlap)
};

}  // namespace bk
