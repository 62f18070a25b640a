#pragma once

#include "core/state/game_data.h"
#include "engine/content/template.h"
#include "powers/perks/perk.h"

namespace bk {

/// A perk as the draw and the saves know it.
class PerkData final : public GameData {
 public:
  /// Among the perk manager's rarities; 0 is the lowest.
  int RarityIndex() const { return _rarityIndex; }
  const Template<Perk>& Prefab() const { return _prefab; }
  Perk& SpawnPerk();

 private:
  int _rarityIndex = 0;
  Template<Perk> _prefab;

  AUTHORED(PerkData, GameData, _rarityIndex, _prefab)
};

}  // namespace bk
