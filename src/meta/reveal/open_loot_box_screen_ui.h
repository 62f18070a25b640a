#pragma once

#include "meta/reveal/gear_reveal_screen_ui.h"

namespace bk {

class LootBoxContainerUI;
class LootBoxPriceUI;

/// Opens a chest on the item that it held, and offers another of the same kind.
class OpenLootBoxScreenUI final : public GearRevealScreenUI {
 public:
  void Setup(LootBoxContainerUI& offer, const std::shared_ptr<GearInstance>& gear);
  void OnClickBuyNewLootBox();

 private:
  void AnimationPlayed() override;
  void OnClosed() override;

  Ref<Image> _backgroundScreenImage;
  Picture _goldChestBackgroundScreenSprite;
  Ref<Entity> _chestShineTween;
  Ref<Image> _chestShineOverlayImage;
  Ref<LootBoxPriceUI> _lootBoxPrice;

  Ref<LootBoxContainerUI> _lootBoxContainer;

  AUTHORED(OpenLootBoxScreenUI, GearRevealScreenUI, _backgroundScreenImage, _goldChestBackgroundScreenSprite,
           _chestShineTween, _chestShineOverlayImage, _lootBoxPrice)
};

}  // namespace bk
