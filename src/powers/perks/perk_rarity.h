/*
 * Holds the authored record of one grade of perks, whose look and names can only be read at run
 * time, while its draw weight and its pool can still be changed by whoever holds the rarity.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"
#include "powers/perks/perk_data.h"

namespace bk {

/// One grade of perks: how it looks, how often it is drawn, and what it can offer.
class PerkRarity {
 public:
  std::string DisplayName() const;
  Color GetColor() const { return _color; }
  Picture BloomEffectSprite() const { return _bloomEffectSprite; }
  const std::string& AnalyticsName() const { return _analyticsName; }

  float DrawWeight() const { return _drawWeight; }
  void SetDrawWeight(float weight) { _drawWeight = weight; }
  // Hands out the pool itself and not a copy, so adding or erasing here changes what the rarity
  // holds from then on.
  std::vector<Ref<PerkData>>& PerkDatas() { return _perkDatas; }
  const std::vector<Ref<PerkData>>& PerkDatas() const { return _perkDatas; }

 private:
  LocalizedString _nameLocalizedString;
  float _drawWeight = 0;
  Color _color;
  Picture _bloomEffectSprite;
  std::string _analyticsName;
  std::vector<Ref<PerkData>> _perkDatas;

  AUTHORED_RECORD(PerkRarity, _nameLocalizedString, _drawWeight, _color, _bloomEffectSprite, _analyticsName, _perkDatas)
};

}  // namespace bk
