#pragma once

#include <memory>
#include <vector>

#include "core/gear/gear_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

/// What an item's ability gains at one tier. It stays locked until the item has reached that tier.
class AbilityBoxUI final : public Component {
 public:
  void Setup(std::shared_ptr<GearInstance> gear, int tier);

 private:
  void UpdateLockStateUI();

  Ref<Image> _circleTierIconImage;
  Ref<Image> _lockTierIconImage;
  Ref<Text> _descriptionText;
  Ref<Entity> _lockedOverlay;
  /// Both from tier 1 up.
  std::vector<Picture> _circleSpritesTier;
  std::vector<Picture> _lockSpritesTier;

  std::shared_ptr<GearInstance> _gearInstance;
  int _tier = 1;

  AUTHORED(AbilityBoxUI, Component, _circleTierIconImage, _lockTierIconImage, _descriptionText, _lockedOverlay,
           _circleSpritesTier, _lockSpritesTier)
};

}  // namespace bk
