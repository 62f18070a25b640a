#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace bk {

class GearInstance;

/// The look of an item wherever it appears: its icon and its slot's badge, in the colours of its tier.
class GearTileUI final : public Component {
 public:
  void Show(const GearInstance& gear);

 private:
  Ref<Image> _gearBackgroundImage;
  Ref<Image> _gearIconImage;
  Ref<Image> _gearTypeContainerImage;
  Ref<Image> _gearTypeIconImage;

  AUTHORED(GearTileUI, Component, _gearBackgroundImage, _gearIconImage, _gearTypeContainerImage, _gearTypeIconImage)
};

}  // namespace bk
