/*
 * Checks the texts and the lasting effects of the equippable items. The first tests load an item's
 * ability and read its tier descriptions in the chosen locale. The parameterized test then takes
 * one item at a time through levels: it measures the standing values bare, with the item at tier
 * 6, after each of two nights with a resume between them, and at tier 1. Exact equality of those
 * measurements shows that a bonus is neither stacked nor lost.
 */
#include <regex>

#include "combat/buildings/mill.h"
#include "engine/text/localization.h"
#include "powers/abilities/ability.h"
#include "support/ability_fixture.h"

namespace bk {
namespace {

using testing::HasSubstr;

constexpr const char* kItems[] = {"sword",      "flame-blade",    "spirit-scythe", "ice-axe",       "vampire-dagger",
                                  "bow",        "blast-crossbow", "frost-bow",     "hex-staff",     "storm-javelin",
                                  "pony",       "moose",          "polar-bear",    "drake",         "unicorn",
                                  "hawk-ring",  "viper-ring",     "phoenix-ring",  "merchant-ring", "healing-chalice",
                                  "straw-doll", "frost-lantern",  "golden-sheaf"};

/// As the player reads it.
std::string Described(const std::string& item, int tier) {
  static const std::regex kColorTag("</?color[^>]*>");
  const Ability& ability = *Content::LoadAsset<GearData>("gear/" + item).AbilityPrefab();
  return std::regex_replace(ability.GetTierDisplayDescription(tier), kColorTag, "");
}

using AbilityDescriptionTest = AbilityFixture;

TEST_F(AbilityDescriptionTest, EveryTierReadsWellInEveryLanguage) {
  // Matches leftover braces, the word Error, a digit after a minus sign, and a separator followed
  // by two digits, so 1.5 passes but 1.25 does not.
  const std::regex fault(R"([{}]|Error|\d[.,]\d\d|-\d)");
  for (const std::string& language : Localization::Instance().AvailableLocales()) {
    Localization::Instance().SelectLocale(language);
    for (const char* item : kItems) {
      // Starts afresh for each item and language, so a text may recur between items but not
      // between the tiers of one item.
      std::set<std::string> texts;
      for (int tier = 2; tier <= 6; ++tier) {
        const std::string text = Described(item, tier);
        SCOPED_TRACE(fmt::format("{} {} {}: {}", language, item, tier, text));
        EXPECT_FALSE(std::regex_search(text, fault));
        EXPECT_THAT(text.size(), testing::AllOf(testing::Gt(10U), testing::Lt(165U)));
        EXPECT_TRUE(texts.insert(text).second) << "this tier promises nothing new";
      }
    }
  }
}

TEST_F(AbilityDescriptionTest, ShowsTheTiersOwnNumbersAsStoredAsSharesOrAsBonuses) {
  EXPECT_THAT(Described("flame-blade", 2), testing::ContainsRegex("15% chance.* 3 seconds.* 20% of"));
  EXPECT_THAT(Described("flame-blade", 6), HasSubstr(" 45% of"));
  EXPECT_THAT(Described("golden-sheaf", 4), HasSubstr(" 75% more"));
  // Reads the ability directly instead of through Described, so the colour tag is still in the
  // text.
  EXPECT_EQ(Content::LoadTemplate("abilities/mount")->Get<Ability>().GetTierDisplayDescription(3),
            "Interval reduced to <color=#53C53B>10</color> seconds");

  EXPECT_EQ(Described("sword", 1), "Error: Unknown tier");
  EXPECT_EQ(Described("straw-doll", 7), "Error: Unknown tier.");
  EXPECT_EQ(Described("moose", 1), "");
}

class AbilityItemTest : public AbilityFixture, public testing::WithParamInterface<const char*> {
 protected:
  /// All that an ability may change for longer than a night.
  std::map<std::string, float> Standing() {
    auto& mills = Content::LoadAsset<MillData>("buildings/mill");
    const Damage& melee = HeroMeleeWeapon().GetDamage();
    const Damage& ranged = HeroRangedWeapon().GetDamage();
    // The maps are compared exactly, so the melee factor is rounded to thousandths: 1.0000001 and
    // 1 both become 1000.
    return {{"speed", Hero().MoveSpeed()},
            {"melee", std::round(melee.DamageMultiplier() * 1000)},
            {"ranged", ranged.DamageMultiplier()},
            {"crit chance", melee.CritChancePct() + ranged.CritChancePct()},
            {"crit damage", melee.CritDamagePct() + ranged.CritDamagePct()},
            {"invulnerable", HeroHealth().IsInvulnerable()},
            {"mill health", mills.HealthMultiplier()},
            {"mill income", mills.Levels().back().BaseIncome}};
  }

  /// Both weapons, the hero's fall and a mill's, so that every kind of ability gets its turn.
  void FightNight(Building& mill) {
    StartNight();
    // Two rounds of four marchers; the second switch puts the first weapon back in his hand before
    // the dawn.
    for (int weapon = 0; weapon < 2; ++weapon) {
      for (const float x : {-2.0F, -1.0F, 1.0F, 2.0F}) SpawnEnemy("marcher", Hero().Position() + Vec2(x, -1));
      RunFor(4);
      Hero().SwitchWeapon();
    }
    Kill(mill.GetHealthSystem());
    Kill(HeroHealth());
    Frames(2);
    WinNight();
    for (const char* name : {"fire-pool", "ghost", "scarecrow", "mill-hand", "chicken", "sweep"}) {
      EXPECT_THAT(Spawned(name), testing::IsEmpty()) << name;
    }
  }
};

TEST_P(AbilityItemTest, AtTheTopTierAppliesOnceThroughNightsAndAResumeAndLeavesNothingBehind) {
  StartLevel();
  const auto plain = Standing();

  StartLevel({.gear = {{GetParam(), 6}}});
  const auto equipped = Standing();
  Build("tower");
  Build("barrack");
  FightNight(Build("mill"));
  EXPECT_EQ(Standing(), equipped);

  // Start money must not be paid again on a resume, which would show here with the merchant ring.
  const int money = Level().Money();
  ResumeLevel();
  EXPECT_EQ(Level().Money(), money);
  EXPECT_EQ(Standing(), equipped);
  FightNight(*Spot("mill").SpawnedBuilding());
  EXPECT_EQ(Standing(), equipped);

  // At tier 1 the same item must change nothing, so a tier 6 bonus that outlived its level would
  // show against the bare values.
  StartLevel({.gear = {{GetParam(), 1}}});
  EXPECT_EQ(Standing(), plain);
  EXPECT_EQ(Level().Money(), LevelSetup().money);
}

// Test names may not hold dashes, so flame-blade runs as flame_blade.
INSTANTIATE_TEST_SUITE_P(Gear, AbilityItemTest, testing::ValuesIn(kItems),
                         [](const auto& item) { return std::regex_replace(item.param, std::regex("-"), "_"); });

}  // namespace
}  // namespace bk
