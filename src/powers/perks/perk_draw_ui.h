#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "powers/perks/perk_rarity.h"

namespace bk {

class Image;
class PerkButton;
class Text;

/// The panel on which the perk manager's draws are dealt. It has to be a sibling of the HUD's input blocker.
class PerkDrawUI final : public Component {
 public:
  /// Deals the cards one by one behind the blocker, and then comes before it. The draw is the `number`th of `total`.
  Sequence Deal(std::vector<Ref<PerkData>> perks, PerkRarity rarity, int number, int total);
  /// Shows the button that trades a draw of this rarity for one of the next.
  void OfferRedraw(int rarityIndex);
  /// Takes away the cards and the offer, but leaves the panel up.
  void Clear();

 private:
  Ref<Image> _bloomEffectImage;
  Ref<Text> _choosePerkText;
  Ref<Text> _drawProgressText;
  Ref<Entity> _drawedPerksLayoutGroup;
  Template<PerkButton> _perkButtonPrefab;
  Ref<Entity> _epicRedrawButton;
  Ref<Entity> _legendaryRedrawButton;

  std::vector<Ref<PerkButton>> _spawnedDrawnPerkButtons;

  AUTHORED(PerkDrawUI, Component, _bloomEffectImage, _choosePerkText, _drawProgressText, _drawedPerksLayoutGroup,
           _perkButtonPrefab, _epicRedrawButton, _legendaryRedrawButton)
};

}  // namespace bk
