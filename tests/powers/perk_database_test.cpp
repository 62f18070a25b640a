/*
 * Checks the perks in the game's database, first as a set and then one by one in play. The set
 * tests count perks by rarity and read each card in each locale through one spawned card. The
 * parameterized test takes a perk by index, plays two nights with it, then resumes and restarts
 * the level, comparing stock along the way. The fixed perk count ties the two halves together, as
 * it also sets the index range.
 */
#include <set>

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "level/menus/perk_button.h"
#include "powers/perks/draw_perks.h"
#include "support/perk_fixture.h"

namespace bk {
namespace {

using testing::ContainsRegex;
using testing::Not;

constexpr int kPerkCount = 42;

using PerkDatabase = PerkFixture;

TEST_F(PerkDatabase, NoPoolRunsDryInFiveDraws) {
  // Four picks before the last draw, one of which brings three perks, and then three cards.
  constexpr int kMostUsed = 6 + 3;
  std::map<int, int> pools;
  std::set<std::string> classes;
  for (const PerkData* data : Game().PerkDB()) {
    // Perks that act on later draws stay out of the count, because the last draw does not deal
    // them.
    if (!As<DrawPerk>(&*data->Prefab())) ++pools[data->RarityIndex()];
    EXPECT_TRUE(classes.insert(std::string(data->Prefab()->GetTypeInfo().name)).second)
        << data->AssetName() << " is there twice";
  }
  // The suite below runs indices 0 to 41 from the same constant, so a database that grew without
  // it would leave its last perks unplayed.
  EXPECT_EQ(classes.size(), kPerkCount);
  for (const int rarity : {0, 1, 2}) EXPECT_GE(pools[rarity], kMostUsed) << rarity;
}

TEST_F(PerkDatabase, EveryCardReadsWellInEveryLanguage) {
  StartLevel();
  PerkButton& card = Content::LoadTemplate<PerkButton>("hud/perk-card").SpawnUnder(SpawnYaml("base: ui/canvas"));
  for (const std::string& language : Localization::Instance().AvailableLocales()) {
    Localization::Instance().SelectLocale(language);
    for (const PerkData* data : Game().PerkDB()) {
      card.Setup(*data);
      Frames();
      for (const char* label : {"Name", "Description"}) {
        const Text& text = card.GetEntity().FindChild(label)->Get<Text>();
        SCOPED_TRACE(fmt::format("{} in {}: {}", data->AssetName(), language, text.GetText()));
        // Rejects an empty label, a placeholder brace left in, and digits around a point or comma,
        // such as 1.5 or 1,5.
        EXPECT_THAT(text.GetText(), Not(ContainsRegex("^$|[{}]|[0-9][.,][0-9]")));
        EXPECT_FALSE(text.Overflows());
        EXPECT_GE(text.Layout().fontSize, 8) << "too small to read on a phone";
      }
    }
  }
}

TEST_F(PerkDatabase, APerkWithoutADescriptionRefusesToGiveOne) {
  EXPECT_THROW(Content::LoadTemplate<Perk>("perks/exploding-walls")->GetDisplayDescription(), std::logic_error);
}

/// By place in the database.
class EveryPerk : public PerkFixture, public testing::WithParamInterface<int> {};

TEST_P(EveryPerk, LastsTwoNightsAndAResumeAndLeavesNothingBehind) {
  PerkData& perk = *Game().PerkDB().at(GetParam());
  SCOPED_TRACE(perk.AssetName());
  StartLevel({.drawNights = {0}});
  BuildTown();
  const Stats plain = TakeStock();
  PerkManager::Instance().OnClickSelectPerk(perk);
  Frames(3);
  Stats withPerk = TakeStock();

  for (int night = 0; night < 2; ++night) {
    StartNight();
    for (const char* kind : {"tower", "wall", "house"}) {
      HealthSystem& health = Spot(kind).SpawnedBuilding()->GetHealthSystem();
      SpawnEnemy("marcher", health.Position() + Vec2(0, -1.5F));
      RunFor(0.3);
      Kill(health);
    }
    Kill(World::FindFirst<PlayerUnit>()->GetHealthSystem());
    WinNight();
  }
  // Won nights change these two by themselves, so their expected values are read anew; the rest
  // must still match the stock after the pick.
  for (const char* grows : {"money", "free-spots"}) withPerk[grows] = TakeStock()[grows];
  ExpectStock(withPerk);

  ResumeLevel();
  Frames(2);
  ASSERT_EQ(PerkManager::Instance().SpawnedPerks().size(), 1);
  ExpectStock(withPerk);

  StartLevel();
  BuildTown();
  // A perk that wrote its change into data shared between levels would show up here.
  ExpectStock(plain);
}

INSTANTIATE_TEST_SUITE_P(, EveryPerk, testing::Range(0, kPerkCount));

}  // namespace
}  // namespace bk
