// Getting particular perks, whatever the draws would have offered.

#include "core/state/game_manager.h"
#include "playtest/open_level.h"
#include "playtest/vocabulary.h"
#include "powers/perks/perk_manager.h"

namespace bk {
namespace {

// Takes one word from the script and matches it exactly against the asset names. The reference is
// to the database's own object, so nothing is searched again or copied here.
PerkData& NamedPerk(Words& words) {
  const std::string name = words.Next();
  for (PerkData* perk : GameManager::Instance().PerkDB()) {
    if (perk->AssetName() == name) return *perk;
  }
  throw PlayFailure("the database has no perk \"" + name + "\"");
}

const Command kCard("card PERK", "Adds one of data/perks to the next level's first draw.", [](Play&, Words& words) {
  GameManager::Instance().FirstDrawPerkDatas.emplace_back(NamedPerk(words));
});

const Command kPerk("perk PERK", "Starts one of data/perks in this level, unknown to its save.",
                    [](Play&, Words& words) {
                      // Called only for its check: outside a level it throws before the name is
                      // read or a perk spawned.
                      OpenLevel();
                      NamedPerk(words).SpawnPerk();
                    });

}  // namespace
}  // namespace bk
