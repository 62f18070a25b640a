/*
 * Tests how perk cards are drawn, redrawn, picked, remembered and restored, through the real level
 * and its interface. Most tests replace the perk database with inert perks whose names begin with
 * their rarity, so a drawn name tells which pool it came from. Stocking and rigging come before
 * the level starts, because a draw on night 0 is dealt at the start; weights are set on the
 * running level and so act on later draws. The remembered first draw lives in the game object and
 * carries over from one level to the next.
 */
#include <fmt/format.h>

#include <array>

#include "engine/content/register.h"
#include "level/hud/level_manager_ui.h"
#include "powers/perks/perk_manager.h"
#include "support/level_fixture.h"

namespace bk {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Gives an empty description instead of inheriting the base method, which throws for a perk that
// has none.
class InertPerk final : public Perk {
  std::string GetDisplayDescription() const override { return {}; }

  AUTHORED(InertPerk, Perk)
};
REGISTER_TYPE(InertPerk)

namespace {

using Names = std::vector<std::string>;

class PerkDrawTest : public LevelFixture {
 protected:
  static PerkManager& Perks() { return PerkManager::Instance(); }

  /// Replaces the database by so many perks of each rarity that do nothing ("fine-0", "epic-0", ...) and real ones.
  static void Stock(std::array<int, 3> counts, const Names& real = {}) {
    // The accessor is read-only, so the cast is what lets the tests swap the contents in place.
    auto& database = const_cast<std::vector<Ref<PerkData>>&>(Game().PerkDB());
    database.clear();
    Content::Instance().Provide("templates/inert.yaml", "InertPerk: {name: perkDraw.fine, analyticsName: Inert}");
    for (int rarity = 0; rarity < 3; ++rarity) {
      for (int i = 0; i < counts[rarity]; ++i) {
        const std::string name = fmt::format("{}-{}", std::array{"fine", "epic", "legendary"}[rarity], i);
        // The perks share one prefab and differ only in asset name and rarity, so the checks go by
        // asset name.
        Content::Instance().Provide("data/" + name + ".yaml",
                                    fmt::format("{{type: PerkData, rarityIndex: {}, prefab: inert}}", rarity));
        database.emplace_back(Content::LoadAsset<PerkData>(name));
      }
    }
    // The path prefix serves loading only; the asset name that the checks see is the bare one,
    // such as "get-all-next-perks".
    for (const std::string& name : real) database.emplace_back(Content::LoadAsset<PerkData>("perks/" + name));
  }
  /// Makes these the cards of the next level's first draw.
  static void Rig(const Names& paths) {
    // Appends to what is already remembered, so a test that rigs more than once has to clear the
    // list first.
    for (const std::string& path : paths) Game().FirstDrawPerkDatas.emplace_back(Content::LoadAsset<PerkData>(path));
  }
  static void SetWeights(std::array<float, 3> weights) {
    for (std::size_t i = 0; i < weights.size(); ++i) Perks().Rarities()[i].SetDrawWeight(weights[i]);
  }

  static Names Drawn() {
    Names names;
    for (const PerkData* data : Perks().CurrentDrawnPerkDatas()) names.push_back(data->AssetName());
    return names;
  }
  static Names Taken() {
    Names names;
    for (const Perk* perk : Perks().SpawnedPerks()) names.push_back(perk->GetPerkData().AssetName());
    return names;
  }

  // Cards can't be tapped while they are being dealt: at 0.7 seconds they are still out of reach,
  // and 1.5 is enough.
  void AwaitCards() { RunFor(1.5); }
  // Cards count from one, so after rigging fine-0, fine-1 and fine-2, Pick(2) takes fine-1.
  void Pick(int card = 1) {
    AwaitCards();
    Tap(fmt::format("Cards/perk-card#{}", card));
  }
  void PlayNight() {
    StartNight();
    WinNight();
  }
};

TEST_F(PerkDrawTest, DrawsComeOnTheirNightsAndNeverRepeatAPerk) {
  Stock({4, 0, 0});
  Rig({"fine-0", "fine-1", "fine-2"});
  StartLevel({.drawNights = {0, 2}});
  // The first draw is rigged and already dealt, so this bears on the second one, which may now
  // draw fine perks only.
  SetWeights({1, 0, 0});
  EXPECT_THAT(Says("NextPerk"), HasSubstr("2"));

  RunFor(0.7);
  EXPECT_FALSE(Sight::Reach(*Sight::Find("Cards/perk-card"))) << "while the cards are still being dealt";
  AwaitCards();
  EXPECT_THAT(Says("PerkDraw"), HasSubstr("(1/2)"));
  Pick(2);
  EXPECT_THAT(Taken(), ElementsAre("fine-1"));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("PerkSelected:Fine:Inert")));
  EXPECT_TRUE(Sight::Reach(*Sight::Find("Pause")));

  PlayNight();
  EXPECT_THAT(Drawn(), IsEmpty());
  PlayNight();
  AwaitCards();
  EXPECT_THAT(Says("PerkDraw"), HasSubstr("(2/2)"));
  // With fine-1 taken, three of the four perks are left for three cards, so the result is certain
  // although the draw is random.
  EXPECT_THAT(Drawn(), testing::UnorderedElementsAre("fine-0", "fine-2", "fine-3"));
  EXPECT_FALSE(Sight::Find("NextPerk"));
  EXPECT_THAT(Game().FirstDrawPerkDatas, IsEmpty());
}

TEST_F(PerkDrawTest, RaritiesFollowTheirWeights) {
  StartLevel();
  const auto shares = [] {
    constexpr int kDraws = 10'000;
    std::array<float, 3> drawn{};
    // The draw returns a reference into the rarity list, so the pointer difference is its index.
    // Each of the 10,000 draws adds 0.01, which makes the sums percentages.
    for (int i = 0; i < kDraws; ++i) drawn.at(&Perks().DrawRarity() - Perks().Rarities().data()) += 100.0F / kDraws;
    return drawn;
  };
  // Two points of slack is about four standard deviations: for a share of 60% over 10,000 draws,
  // one is roughly 0.5 points.
  const auto about = [](std::array<float, 3> percent) { return testing::Pointwise(testing::FloatNear(2), percent); };
  EXPECT_THAT(shares(), about({60, 30, 10}));

  Content::LoadAsset<PerkData>("perks/no-fine-perks").SpawnPerk();
  Frames();
  // The weights that remain, 30 and 10, are shared out anew as 30/40 and 10/40.
  EXPECT_THAT(shares(), about({0, 75, 25}));

  SetWeights({0, 0, 0});
  // With no weight at all, the choice falls through to the last rarity.
  EXPECT_THAT(shares(), about({0, 0, 100}));
}

TEST_F(PerkDrawTest, OneRedrawALevelClimbsOneRarityAndLeavesTheRememberedDraw) {
  Stock({6, 3, 3});
  Rig({"fine-0", "fine-1", "fine-2"});
  StartLevel({.drawNights = {0, 1}});
  AwaitCards();
  EXPECT_FALSE(Sight::Find("LegendaryRedraw"));
  Tap("EpicRedraw");
  AwaitCards();
  EXPECT_THAT(Drawn(), testing::AllOf(SizeIs(3), Each(StartsWith("epic"))));
  EXPECT_THAT(Sight::FindAll("Cards/perk-card"), SizeIs(3));
  EXPECT_THAT(Says("PerkDraw"), HasSubstr("(1/2)"));

  ResumeLevel();
  AwaitCards();
  EXPECT_THAT(Drawn(), Each(StartsWith("epic")));
  // The resumed level restores the redrawn cards and also remembers that its one redraw is spent.
  EXPECT_FALSE(Sight::Find("EpicRedraw") || Sight::Find("LegendaryRedraw"));

  StartLevel({.drawNights = {0, 1}});
  // The next level deals the cards from before the redraw, not the epic ones that replaced them.
  EXPECT_THAT(Drawn(), ElementsAre("fine-0", "fine-1", "fine-2"));
}

TEST_F(PerkDrawTest, AResumedLevelKeepsItsCardsAndItsChoices) {
  Stock({9, 9, 9});
  StartLevel({.drawNights = {0, 1}});
  const Names first = Drawn();
  ASSERT_THAT(first, SizeIs(3));
  Pick();
  ResumeLevel();
  EXPECT_THAT(Taken(), ElementsAre(first[0]));
  EXPECT_THAT(Drawn(), IsEmpty());

  PlayNight();
  const Names second = Drawn();
  ASSERT_THAT(second, SizeIs(3));
  ResumeLevel();
  // Compared in order, so a resume that drew afresh from the 27 perks would almost surely fail
  // here.
  EXPECT_EQ(Drawn(), second);
  AwaitCards();
  EXPECT_FALSE(LevelManagerUI::Instance().StartWaveButton().IsActive()) << "the rebuilt town hall brought it";
  Pick(3);
  EXPECT_THAT(Taken(), ElementsAre(first[0], second[2]));
  EXPECT_TRUE(Sight::Reach(LevelManagerUI::Instance().StartWaveButton()));
}

TEST_F(PerkDrawTest, AFullHandTakesAllOfTheNextDrawOnly) {
  Stock({9, 9, 9}, {"get-all-next-perks"});
  Rig({"perks/get-all-next-perks"});
  StartLevel({.drawNights = {0, 1, 2}});
  Pick();
  PlayNight();
  const Names hand = Drawn();
  ASSERT_THAT(hand, SizeIs(3));
  Pick(2);
  // The tapped card comes first and the rest follow in hand order, hence index 2 before index 1.
  EXPECT_THAT(Taken(), ElementsAre("get-all-next-perks", hand[0], hand[2], hand[1]));

  ResumeLevel();
  PlayNight();
  Pick();
  // Four perks from before plus a single one: the effect was used up by the second draw, and
  // resuming did not renew it.
  EXPECT_THAT(Taken(), SizeIs(5));
}

TEST_F(PerkDrawTest, ALevelWithOneDrawDealsTheRememberedOneWithoutTheDrawPerks) {
  // Fine and epic have one card each besides the remembered ones, and legendary plenty for a refill of the wrong kind.
  Stock({3, 3, 9}, {"get-all-next-perks", "no-fine-perks"});
  // A perk about later draws is useless in the only draw, so it gives way to a card of the rarity
  // of those that stay. In the third row two drop out and fine-1 stays, so fine-0 and fine-2 fill
  // in.
  const struct {
    Names remembered;
    Names shown;
  } cases[] = {
      {{"epic-0", "perks/get-all-next-perks", "epic-1"}, {"epic-0", "epic-1", "epic-2"}},
      {{"perks/no-fine-perks", "fine-0", "fine-2"}, {"fine-0", "fine-2", "fine-1"}},
      {{"perks/no-fine-perks", "perks/get-all-next-perks", "fine-1"}, {"fine-1", "fine-0", "fine-2"}},
  };
  // The refills are drawn, so a few rounds give a card dealt twice its chances to show.
  for (int round = 0; round < 3; ++round) {
    for (const auto& [remembered, shown] : cases) {
      SCOPED_TRACE(fmt::format("{}", fmt::join(remembered, ", ")));
      Game().FirstDrawPerkDatas.clear();
      Rig(remembered);
      StartLevel({.drawNights = {0}});
      const Names dealt = Drawn();
      ASSERT_THAT(dealt, testing::UnorderedElementsAreArray(shown));

      // Leaving at that draw keeps the cards that were on show for the next level, refills and all.
      StartLevel({.drawNights = {0, 1}});
      EXPECT_EQ(Drawn(), dealt);
    }
  }
}

TEST_F(PerkDrawTest, AThinPoolShowsWhatIsLeftAndAnEmptyOneIsSkipped) {
  Stock({2, 0, 0}, {"no-fine-perks", "get-all-next-perks"});
  // No draw falls on night 0, which leaves time to set the weights before the first one.
  StartLevel({.nights = std::vector<std::string>(4, "Z: marcher"), .drawNights = {1, 2}});
  SetWeights({0, 0, 1});
  PlayNight();
  EXPECT_FALSE(Sight::Find("PerkDraw"));
  EXPECT_TRUE(Sight::Reach(LevelManagerUI::Instance().StartWaveButton()));

  // The last draw, so the two perks that act on later ones are out, and nothing is left to redraw for.
  SetWeights({1, 0, 0});
  PlayNight();
  AwaitCards();
  EXPECT_THAT(Drawn(), testing::UnorderedElementsAre("fine-0", "fine-1"));
  // The skipped draw still counts, so this one is the second of two.
  EXPECT_THAT(Says("PerkDraw"), HasSubstr("(2/2)"));
  EXPECT_FALSE(Sight::Find("EpicRedraw"));
}

TEST_F(PerkDrawTest, TheTutorialKeepsItsOwnPoolsAndReportsNothing) {
  Stock({3, 0, 0});
  Rig({"fine-0"});
  StartLevel({.drawNights = {0}, .level = Game().ReleasedChapters()[0]->Levels()[0]});
  // The stocked perks must not reach the tutorial's rarities.
  EXPECT_THAT(Perks().Rarities()[0].PerkDatas(), IsEmpty());
  Pick();
  EXPECT_THAT(Taken(), SizeIs(1));
  EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("PerkSelected"))));
}

TEST_F(PerkDrawTest, ThePauseMenuShowsEachTakenPerkOnce) {
  Rig({"perks/no-fine-perks"});
  StartLevel({.drawNights = {0}});
  Pick();
  // The second opening would reveal cards that pile up because the menu adds them again.
  for (int opening = 0; opening < 2; ++opening) {
    Tap("Pause");
    ASSERT_THAT(Sight::FindAll("TakenPerks/perk-card"), SizeIs(1));
    EXPECT_THAT(Says("TakenPerks"), HasSubstr(Perks().SpawnedPerks()[0]->DisplayName()));
    Tap("Resume");
  }
}

}  // namespace
}  // namespace bk
