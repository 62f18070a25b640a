/*
 * Dresses the reveal screen for one chest and its drawn item, then lets the base class play the
 * frames. The chest's shop entry stays referenced, so that buying again runs through the same
 * payment and opening as in the shop. While the menu tutorial runs, the item cannot be tapped and
 * the price is hidden.
 */
#include "meta/reveal/open_loot_box_screen_ui.h"

#include "engine/content/register.h"
#include "meta/shop/loot_box_container_ui.h"
#include "meta/shop/loot_box_price_ui.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk {

REGISTER_TYPE(OpenLootBoxScreenUI, OnClickBuyNewLootBox)

void OpenLootBoxScreenUI::Setup(LootBoxContainerUI& offer, const std::shared_ptr<GearInstance>& gear) {
  _lootBoxContainer = offer;
  const LootBoxData& chest = offer.GetLootBoxData();
  if (chest.AdPlacement() == AdManager::Placement::GoldChest) {
    _backgroundScreenImage->SetSprite(_goldChestBackgroundScreenSprite);
  }
  _chestShineOverlayImage->SetSprite(chest.ChestShineOverlay());
  _chestShineOverlayImage->SetNativeSize();
  _lootBoxPrice->Show(chest);
  SetAnimation(chest.OpenAnimationFrames(), chest.OpenAnimationFps(), chest.ShowGearFrameIndex());
  SetGear(gear);
  if (MainMenuTutorialCanvasUI::Running()) {
    GearButton().GetButton().SetInteractable(false);
    _lootBoxPrice->GetEntity().Hide();
  }
}

void OpenLootBoxScreenUI::OnClickBuyNewLootBox() {
  // A successful buy has already spawned the next screen. This one goes without OnClosed, so the
  // tutorial step and the closing sound are left out.
  if (_lootBoxContainer && _lootBoxContainer->OnClickBuy()) GetEntity().Destroy();
}

void OpenLootBoxScreenUI::AnimationPlayed() {
  _chestShineOverlayImage->GetEntity().Show();
  _chestShineTween->Show();
}

void OpenLootBoxScreenUI::OnClosed() {
  if (auto* tutorial = MainMenuTutorialCanvasUI::Running()) tutorial->ShowShopBackButtonStep();
}

}  // namespace bk
