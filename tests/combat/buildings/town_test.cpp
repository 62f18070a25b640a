/*
 * Follows a whole town through several nights and checks what its buildings earn, how they fall
 * and return, how they grow, and what a resumed level brings back. Earnings are compared as sums
 * over all kinds, with the terms written out in a fixed order. Where a rule depends on a number of
 * nights or on an amount, the test writes its own figure into the loaded data before building, or
 * reads the current one from there.
 */
#include "combat/buildings/altar.h"
#include "combat/buildings/market.h"
#include "combat/buildings/mill.h"
#include "combat/buildings/mine.h"
#include "combat/buildings/troop_building.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite.h"
#include "support/town_fixture.h"

namespace bk {
namespace {

using Town = TownFixture;

// The building must be a troop building, since the result of the cast is used unchecked.
std::size_t GroupSize(Building& building) {
  return As<TroopBuilding>(&building)->SoldierSpawner().PlayerUnits().size();
}

std::size_t SubWavesTonight() { return WaveManager::Instance().CurrentWave().SubWaves().size(); }

TEST_F(Town, EachKindPaysByItsOwnRuleAndNoneForTheNightOfItsFall) {
  auto& harvest = Content::LoadAsset<MillData>("buildings/mill").Levels().at(0);
  // An income of 100 stands out in the sums, so the night on which the mill pays can't be mistaken
  // for another change.
  harvest.BaseIncome = 100;
  harvest.BaseNightsToSurviveUntilIncome = 3;
  BuildEveryKind();
  const int bargain =
      Content::LoadAsset<AltarData>("buildings/altar").Levels().at(0).BuildingBlueprints.at(0).BaseIncome;

  // House, market, mine, then the altar or the mill.
  EXPECT_EQ(EarningsOfANight(), 1 + 1 + 5 + bargain);
  // The four named here fall, and the altar's single payment is already spent, so nothing is left
  // to earn.
  EXPECT_EQ(EarningsOfANight({"house", "market", "mine", "mill"}), 0);
  // The mine has dropped from 5 to 3, so the night of its fall used up a step as well. The market
  // pays 1 as on the first night, though it has one survived night behind it.
  EXPECT_EQ(EarningsOfANight(), 1 + 1 + 3);
  EXPECT_EQ(EarningsOfANight(), 1 + 2 + 2);
  // The mill fell on the second night, so its count starts again: nights three, four and five make
  // the 3 it needs. Had the first night still counted, the 100 would have come one night sooner.
  EXPECT_EQ(EarningsOfANight(), 1 + 3 + 1 + 100);
  // The market stays at 3 and the mine at 1, and the mill is at the start of a new wait.
  EXPECT_EQ(EarningsOfANight(), 1 + 3 + 1);
}

TEST_F(Town, TheFallenLieInRubbleUntilDawnAndAreMarkedForADay) {
  BuildEveryKind();
  const std::size_t soldiers = GroupSize(Built("barrack"));
  // Rubble is recognised by the name of its sprite, so renaming those pictures would break the
  // count.
  const auto rubble = [] {
    return std::ranges::count_if(World::FindAll<Sprite>(), [](const Sprite* sprite) {
      return sprite->GetSprite().Name().starts_with("buildings/rubble");
    });
  };
  const auto isMarked = [](const char* kind) { return Built(kind).Get<BuildingParts>().DiedLastNightUI->IsActive(); };
  const std::array kinds{"tower", "house", "market", "mill", "mine", "barrack", "archery-range", "wall"};

  StartNight();
  // The altar can't be hit at night, which is why it is missing from the kinds that are toppled.
  EXPECT_FALSE(Built("altar").HitCollider().IsEnabled());
  for (const char* kind : kinds) Topple(Built(kind));
  EXPECT_EQ(rubble(), std::ssize(kinds));
  for (const char* kind : kinds) EXPECT_FALSE(Built(kind).GetEntity().IsActive()) << kind;

  WinNight();
  EXPECT_EQ(rubble(), 0);
  EXPECT_EQ(GroupSize(Built("barrack")), soldiers);
  for (const char* kind : kinds) {
    // Health alone wouldn't do: a building that came back with its collider off could not be hit
    // again.
    EXPECT_TRUE(Built(kind).GetHealthSystem().IsFull() && Built(kind).HitCollider().IsRunning()) << kind;
    EXPECT_TRUE(isMarked(kind)) << kind;
  }

  // The marks last through the day and go when the next night starts.
  StartNight();
  for (const char* kind : kinds) EXPECT_FALSE(isMarked(kind)) << kind;
}

TEST_F(Town, AMarketTakesMoreRoomAsItGrowsAndLeavesRubbleOfThatSize) {
  Build("town-hall");
  Building& market = Build("market");
  const float smallest = market.HitCollider().Bounds().Size().x;
  EarningsOfANight();
  EarningsOfANight();
  EXPECT_GT(market.HitCollider().Bounds().Size().x, smallest);

  StartNight();
  Topple(market);
  // Two nights of growth lead to the third size, and exactly one animator in the world must be
  // playing the fall that belongs to it.
  EXPECT_EQ(std::ranges::count(World::FindAll<Animator>(), "Death3", &Animator::CurrentState), 1);
  // The fallen market itself is already back at its first size, though its rubble shows the large
  // one.
  EXPECT_FLOAT_EQ(market.HitCollider().Bounds().Size().x, smallest);
}

// After two nights of a wait of 3 the mill has paid nothing. The upgrade cuts the wait to 1, which
// the count has already passed, so a test for an exact match would never pay again.
TEST_F(Town, AMillPaysWhenAnUpgradeShortensItsWaitBelowItsCount) {
  auto& levels = Content::LoadAsset<MillData>("buildings/mill").Levels();
  levels.at(0).BaseNightsToSurviveUntilIncome = 3;
  levels.at(1).BaseNightsToSurviveUntilIncome = 1;
  Build("town-hall");
  Build("town-hall");
  Build("mill");
  EXPECT_EQ(EarningsOfANight() + EarningsOfANight(), 0);

  Build("mill");
  EXPECT_EQ(EarningsOfANight(), levels.at(1).BaseIncome);
}

TEST_F(Town, ATroopBuildingKeepsItsKindAndRaisesALargerGroupWhenUpgraded) {
  Build("town-hall");
  Build("town-hall");
  auto& data = Content::LoadAsset<BarrackData>("buildings/barrack");
  // The extra soldier shows that the data's bonus is added on top of the level's own amount, both
  // in the group and in the upgrade's description.
  data.SetExtraSpawnAmount(1);
  auto& barrack = *As<Barrack>(&Build("barrack", 1));
  EXPECT_EQ(GroupSize(barrack), data.Levels().at(0).BaseSpawnAmount + 1);

  const int larger = data.Levels().at(1).BaseSpawnAmount + 1;
  ASSERT_EQ(barrack.GetBuildingOptions().size(), 1);
  EXPECT_THAT(barrack.GetBuildingOptions()[0].DisplayDescription(), testing::HasSubstr(std::to_string(larger)));
  Build("barrack");
  // This counts the soldiers of the whole world, so it also fails if the old group is left
  // standing beside the new one.
  EXPECT_EQ(World::FindAll<PlayerUnit>().size(), larger);
  EXPECT_EQ(barrack.SoldierSpawner().GetPlayerUnitData(), data.PlayerUnits().at(1).Get());
}

TEST_F(Town, AnAltarAddsItsEnemiesToOneNightAndSellsNothingUntilThatIsWon) {
  Build("town-hall");
  Build("town-hall");
  // Taken before the altar is built, to show later that its enemies joined one night and not the
  // ones after.
  const std::size_t planned = SubWavesTonight();
  const auto& bargain = As<Altar>(&Build("altar", 1))->GetBuildingData().Levels().at(0).BuildingBlueprints.at(1);
  EXPECT_EQ(Spot("altar").CurrentState(), BuildSpot::State::Select);

  int summoned = 0;
  WaveManager::Instance().OnEnemySpawned.Subscribe(&Spot("altar"), [&](const auto& spawned) {
    // Only enemies that appear within 3 of the altar are counted as its own, which keeps the
    // night's regular ones out of the sum.
    summoned += Distance(spawned.enemy.Position(), Spot("altar").Position()) < 3 ? 1 : 0;
  });
  EXPECT_EQ(EarningsOfANight(), bargain.BaseIncome);
  EXPECT_EQ(summoned, bargain.EnemyUnitSpawnAmount);
  EXPECT_EQ(SubWavesTonight(), planned);
  EXPECT_EQ(Spot("altar").CurrentState(), BuildSpot::State::Upgrade);
}

// Two nights, several upgrades, a free mine and an altar armed but not yet fought give the saved
// level something to lose in each respect. The town is written down as text before and after, so a
// mismatch shows which spot differs and in what.
TEST_F(Town, ResumesWithTheSameBuildingsPricesIncomesGroupsAndArmedAltar) {
  BuildEveryKind();
  EarningsOfANight();
  Build("town-hall", 1);
  Build("town-hall", 2);
  for (const char* kind : {"tower", "tower", "house", "archery-range", "wall"}) Build(kind);
  EarningsOfANight();
  Spot("mine").SetIsFree(true);
  Build("altar", 2);

  const auto survey = [] {
    std::vector<std::string> lines{
        fmt::format("{} money, {} groups", LevelManager::Instance().Money(), SubWavesTonight())};
    for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
      Building* building = spot->SpawnedBuilding();
      // A spot that is still waiting for a choice gets a 0 here, and BuildCost isn't asked.
      std::string line = fmt::format("{} state {} price {}", spot->GetBuildingData().AssetName(),
                                     static_cast<int>(spot->CurrentState()),
                                     spot->CurrentState() == BuildSpot::State::Select ? 0 : spot->BuildCost());
      if (building) {
        line += fmt::format(" {} {} health {}", building->Get<Sprite>().GetSprite().Name(),
                            building->GetDisplayDescription(), building->GetHealthSystem().MaxHealth());
      }
      if (auto* earner = As<EconomyBuilding>(building)) line += fmt::format(" pays {}", earner->Income());
      if (auto* mill = As<Mill>(building)) line += fmt::format(" after {}", mill->NightsSurvived());
      if (As<TroopBuilding>(building)) line += fmt::format(" troops {}", GroupSize(*building));
      lines.push_back(line);
    }
    return lines;
  };
  const auto before = survey();
  ResumeLevel();
  // The spots may be found in another order after the resume, so only the set of lines has to
  // match.
  EXPECT_THAT(survey(), testing::UnorderedElementsAreArray(before));
  // The altar is looked up again, as the resumed level has its own buildings. It must still be set
  // to send its enemies in the coming night.
  EXPECT_TRUE(As<Altar>(&Built("altar"))->SpawnEnemies());
  EXPECT_EQ(Spot("altar").CurrentState(), BuildSpot::State::Select);
}

}  // namespace
}  // namespace bk
