#pragma once

#include "powers/perks/perk.h"

namespace bk {

/// A perk that acts on later draws, so a level's last draw never offers it.
class DrawPerk : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe(); }

  AUTHORED(DrawPerk, Perk)
};

/// While it is unused, the perk manager hands over every card of a draw, whichever is picked.
class GetAllNextPerksPerk final : public DrawPerk {
  void OnFirstFrame() override;

  AUTHORED(GetAllNextPerksPerk, DrawPerk)
};

/// Takes the lowest rarity out of the level's remaining draws.
class NoFinePerksPerk final : public DrawPerk {
  void OnFirstFrame() override;

  AUTHORED(NoFinePerksPerk, DrawPerk)
};

}  // namespace bk
