#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace bk {

class Button;
class Image;
class PerkData;
class Text;

/// The card of one perk, in a draw or among those taken.
class PerkButton final : public Component {
 public:
  void Setup(const PerkData& data);
  Button& GetButton() const { return *_button; }

 private:
  Ref<Button> _button;
  Ref<Image> _iconImage;
  Ref<Text> _nameText;
  Ref<Text> _descriptionText;
  Ref<Text> _rarityText;
  /// By rarity.
  std::vector<Picture> _cardSprites;

  AUTHORED(PerkButton, Component, _button, _iconImage, _nameText, _descriptionText, _rarityText, _cardSprites)
};

}  // namespace bk
