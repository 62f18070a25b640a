#pragma once

#include "engine/scene/component.h"

namespace bk {

class Image;
class Text;

/// The sign on an empty spot. The spot's tap area is part of it, so a spot without a sign can't be tapped.
class InitialBuildSpotUI final : public Component {
 public:
  Image& BuildingIconImage() const { return *_buildingIconImage; }
  Text& BuildingPriceText() const { return *_buildingPriceText; }

 private:
  Ref<Image> _buildingIconImage;
  Ref<Text> _buildingPriceText;

  AUTHORED(InitialBuildSpotUI, Component, _buildingIconImage, _buildingPriceText)
};

}  // namespace bk
