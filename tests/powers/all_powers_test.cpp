/*
 * Throws the perks of the database, further perks, three trials and a full outfit of tier 6 items
 * into one level and lets them trigger one another. StartWithEverything prepares the town, and
 * BrawlAt then stages a fight at a building that ends with its fall and the hero's. Stock is taken
 * before the first night and compared after two nights of three brawls each, so that a bonus left
 * behind or lost shows as a changed value.
 */
#include "combat/buildings/town_hall.h"
#include "powers/perks/perk_data.h"
#include "powers/specials/special_attack.h"
#include "support/perk_fixture.h"

namespace bk {
namespace {

/// Between them, every item.
const std::vector<std::string> kOutfits[] = {
    {"prince", "sword", "bow", "pony", "hawk-ring", "healing-chalice"},
    {"paladin", "flame-blade", "blast-crossbow", "moose", "phoenix-ring", "straw-doll"},
    {"shadow", "spirit-scythe", "frost-bow", "polar-bear", "viper-ring", "frost-lantern"},
    {"frost-queen", "ice-axe", "hex-staff", "drake", "merchant-ring", "golden-sheaf"},
    {"tinker", "vampire-dagger", "storm-javelin", "unicorn", "phoenix-ring", "straw-doll"},
    {"warden", "spirit-scythe", "hex-staff", "unicorn", "viper-ring", "healing-chalice"},
    {"alchemist", "sword", "storm-javelin", "drake", "phoenix-ring", "straw-doll"},
};

// StartWithEverything grants these by name after its loop over PerkDB, so a perk that joins the
// database has to leave this list or it is granted twice.
constexpr const char* kPerksOutsideTheDatabase[] = {"enemies-attacking-hero-recieve-damage",
                                                    "execute-enemy-hero",
                                                    "exploding-houses",
                                                    "exploding-walls",
                                                    "faster-health-regeneration-hero",
                                                    "freeze-enemy-on-hero-damage-enemy",
                                                    "melee-mills",
                                                    "mill-field-damages-enemy",
                                                    "mill-field-enemy-die-money",
                                                    "ranged-player-units-wall-damage",
                                                    "tower-instant-kill-enemy-chance",
                                                    "tower-projectile-explosion",
                                                    "town-hall-extra-range"};

class AllPowers : public PerkFixture, public testing::WithParamInterface<std::vector<std::string>> {
 protected:
  void StartWithEverything() {
    LevelSetup setup;
    for (const std::string& item : GetParam()) setup.gear.push_back({item, 6});
    StartLevel(setup);
    BuildTown();
    // Keeps the chain blasts from bringing down the town hall, while the other buildings stay
    // mortal.
    Level().SpawnedTownHall()->GetHealthSystem().AddInvulnerabilitySource();
    for (PerkData* perk : Game().PerkDB()) perk->SpawnPerk();
    for (const char* perk : kPerksOutsideTheDatabase) Grant(perk);
    for (const std::string trial :
         {"enemies-explode-upon-death", "enemies-regenerate-health", "enemies-extra-health"}) {
      Content::LoadTemplate("trials/" + trial).Spawn();
    }
    Frames(2);
  }

  /// The hero takes on a crowd at that building, and uses his special attack whenever he can.
  void BrawlAt(const std::string& building) {
    const Vec2 field = Spot(building).Position() + Vec2(0, -1.5F);
    Hero().Place(field);
    // One switch per brawl makes the weapons alternate through the six brawls.
    Hero().SwitchWeapon();
    for (const char* kind : {"marcher", "brute", "slinger", "catapult", "flyer", "fuse-imp", "keg-carrier", "shaman"}) {
      SpawnEnemy(kind, field + Vec2(-1.5F, 0));
    }
    SpecialAttack& special = *Hero().SpawnedSpecialAttack();
    for (int beat = 0; beat < 4; ++beat) {
      // Skips beats on which he is a ghost or the last cast is still active; the four beats span
      // two seconds.
      if (!Hero().IsGhost() && special.ActiveTimeRemaining() <= 0) special.Activate();
      RunFor(0.5);
    }
    Kill(Spot(building).SpawnedBuilding()->GetHealthSystem());
    Kill(Hero().GetHealthSystem());
  }
};

// One death sets off blasts, which set off more. The sanitizers watch over what these chains leave half destroyed.
TEST_P(AllPowers, SetEachOtherOffInABrawlAndLeaveTheTownAsTheyFoundIt) {
  StartWithEverything();
  Stats atDusk = TakeStock();
  for (int night = 0; night < 2; ++night) {
    StartNight();
    for (const char* building : {"tower", "mill", "house"}) BrawlAt(building);
    WinNight();
  }
  // Money and free spots may rightly change over the nights, so their present values replace those
  // of dusk and the comparison covers the rest.
  for (const char* grows : {"money", "free-spots"}) atDusk[grows] = TakeStock()[grows];
  ExpectStock(atDusk);
  EXPECT_TRUE(Hero().GetHealthSystem().IsFull());
  EXPECT_FALSE(Hero().GetHealthSystem().IsInvulnerable());
}

// The first entry of an outfit names its test, so no two outfits may share it.
INSTANTIATE_TEST_SUITE_P(, AllPowers, testing::ValuesIn(kOutfits),
                         [](const auto& outfit) { return PascalCase(outfit.param.front()); });

}  // namespace
}  // namespace bk
