#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

/// One tier of gear: its name, its look, and its worth in shards.
class TierData final : public Asset {
 public:
  std::string DisplayTierName() const;
  /// The shards that dismantling an item of this tier yields.
  int DismantleAmount() const { return _dismantleAmount; }
  /// The shards that ascending to the next tier costs.
  int UpgradePrice() const { return _upgradePrice; }
  const Picture& GearButton() const { return _gearButton; }
  const Picture& GearTypeContainer() const { return _gearTypeContainer; }
  const Picture& CircleIcon() const { return _circleIcon; }
  Color GetColor() const { return _color; }

 private:
  LocalizedString _tierNameLocalizedString;
  int _dismantleAmount = 0;
  int _upgradePrice = 0;
  Picture _gearButton;
  Picture _gearTypeContainer;
  Picture _circleIcon;
  Color _color;

  AUTHORED(TierData, Asset, _tierNameLocalizedString, _dismantleAmount, _upgradePrice, _gearButton, _gearTypeContainer,
           _circleIcon, _color)
};

}  // namespace bk
