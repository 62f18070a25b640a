/*
 * Plays through builds, upgrades and nights in a small town and checks what they do to towers, the
 * town hall, the hero and fortified earners. Multipliers and perks are put in place through the
 * loaded content, and the results are read from the live buildings. Most figures are compared with
 * values taken before the change, so the tests rest on ratios more than on the game's balance.
 */
#include "combat/buildings/house.h"
#include "combat/buildings/tower.h"
#include "combat/buildings/town_hall.h"
#include "combat/hero/player.h"
#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile_shooter.h"
#include "common/sight.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "powers/perks/perk_data.h"
#include "powers/perks/perk_manager.h"
#include "support/town_fixture.h"

namespace bk {
namespace {

using Defences = TownFixture;

// The multipliers are set on the shared data before the tower goes up. The branch's range and look
// are noted before the upgrade, so that what the player was shown can be held against what he
// gets.
TEST_F(Defences, ATowerBecomesTheBranchThatWasChosenWithTheLevelsMultipliers) {
  auto& data = Content::LoadAsset<TowerData>("buildings/tower");
  data.SetSearchRadiusMultiplier(2);
  data.SetDamageMultiplier(3);
  for (int i = 0; i < 3; ++i) Build("town-hall");
  Build("tower");
  auto& tower = *As<Tower>(&Build("tower"));
  ASSERT_EQ(tower.GetBuildingOptions().size(), 4);
  const BuildingOption cannon = tower.GetBuildingOptions().at(2);
  const std::optional<float> previewed = tower.GetUpgradeRange(2);

  Build("tower", 2);
  const ProjectileShooter& shooter = tower.GetProjectileShooter();
  EXPECT_EQ(tower.GetDisplayName(), cannon.DisplayName());
  EXPECT_EQ(tower.Get<Sprite>().GetSprite(), cannon.Icon());
  EXPECT_EQ(shooter.GetTargetFinder().CurrentSearchRadius(), previewed);
  // Index 2 is the branch chosen above, and its plain damage has to come out three times as large:
  // 10 would become 30.
  EXPECT_EQ(shooter.GetDamage().GetBaseDamageWithMultiplier()->amount,
            data.BuildingBlueprintsLevel3()[2].BaseDamage * 3);
  EXPECT_TRUE(shooter.ProjectilePrefab()->DealsAreaDamage());
  EXPECT_EQ(shooter.GetTargetFinder().TargetLayerMask(), LayerMask::Named("Enemy"));
  // The two earlier builds named no option and count as 0, and the last one adds the 2.
  EXPECT_THAT(tower.SelectedBuildOptionIndexes(), testing::ElementsAre(0, 0, 2));
}

TEST_F(Defences, TheWatchfiresReachAndDamageOutlastTheNextUpgrade) {
  auto& hall = *As<TownHall>(&Build("town-hall"));
  const float damage = hall.GetDamage().DamageMultiplier();
  EXPECT_LT(hall.GetUpgradeRange(0), 20);
  EXPECT_EQ(hall.GetUpgradeRange(2), 1000);

  // Option 2 gives the reach of 1000 and the doubled damage. Option 0, previewed at under 20
  // before, must then neither shrink the reach nor double the damage a second time.
  for (const int option : {2, 0}) {
    Build("town-hall", option);
    EXPECT_EQ(hall.GetTargetFinder().BaseSearchRadius(), 1000);
    EXPECT_EQ(hall.GetDamage().DamageMultiplier(), damage * 2);
  }
}

TEST_F(Defences, TrainingStrengthensTheHeroAndMasonryEveryBuildingOldOrNew) {
  const Player& hero = LevelManager::Instance().GetPlayer();
  const float heroHealth = hero.GetHealthSystem().MaxHealth();
  const float swordDamage = hero.SpawnedMeleeWeapon().GetDamage().DamageMultiplier();
  Build("town-hall");
  Build("town-hall", 0);
  EXPECT_FLOAT_EQ(hero.GetHealthSystem().MaxHealth(), heroHealth * 1.5F);
  EXPECT_FLOAT_EQ(hero.SpawnedMeleeWeapon().GetDamage().DamageMultiplier(), swordDamage * 1.5F);

  // The tower stands before the masonry upgrade and the house comes after it, so both the old and
  // the new building are covered. Comparing current health with the base also shows that they are
  // filled up to the new maximum.
  Build("tower");
  Build("town-hall", 1);
  Build("house");
  for (const char* kind : {"town-hall", "tower", "house"}) {
    const HealthSystem& health = Built(kind).GetHealthSystem();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), health.BaseHealth() * 1.25F) << kind;
  }
}

TEST_F(Defences, TheHudCountsTheEnemiesAtTheTownHall) {
  const Vec2 door = Build("town-hall").Position() - Vec2(0, 2);
  StartNight();
  std::vector<Ref<Enemy>> enemies;
  // One of each kind, so that the flyer has to be counted along with the brute.
  for (const char* kind : {"brute", "flyer"}) enemies.emplace_back(SpawnEnemy(kind, door));
  Frames(3);
  ASSERT_NE(Sight::Find("TownHallAlert"), nullptr);
  EXPECT_EQ(Sight::Find("TownHallAlert")->FindInChildren<Text>()->GetText(), "2");

  for (const auto& enemy : enemies) Kill(enemy->Get<HealthSystem>());
  Frames(3);
  // At zero the alert must be gone, not just show a 0.
  EXPECT_EQ(Sight::Find("TownHallAlert"), nullptr);
}

TEST_F(Defences, FortifiedEarnersShootAndShowTheirRange) {
  Build("town-hall");
  auto& house = *As<House>(&Build("house"));
  EXPECT_FALSE(house.GetUpgradeRange(0));

  // The perk is made up here, so its factor of 2 is known to the test. The data file refers to the
  // template by its name, fortify.
  Content::Instance().Provide("templates/fortify.yaml", "FortifiedHousePerk: {healthMultiplier: 2}");
  Content::Instance().Provide("data/fortify.yaml", "{type: PerkData, prefab: fortify}");
  PerkManager::Instance().OnClickSelectPerk(Content::LoadAsset<PerkData>("fortify"));
  Frames();
  // No mine stands yet, so the range is read from the prefab. The loop below then builds one, and
  // it must have the same doubled health as the house that stood before the perk.
  EXPECT_TRUE(Spot("mine").BuildingPrefab()->GetUpgradeRange(0));
  for (Building* earner : {static_cast<Building*>(&house), &Build("mine")}) {
    EXPECT_EQ(earner->GetHealthSystem().HealthMultiplier(), 2);
  }

  StartNight();
  int shots = 0;
  // Counting spawned projectiles shows that the house itself shoots, whether or not the brute is
  // hit.
  house.FortifiedEconomyProjectileShooter().OnProjectileSpawned.Subscribe(&house, [&shots] { ++shots; });
  SpawnEnemy("brute", house.Position() - Vec2(0, 2));
  EXPECT_TRUE(RunUntil([&shots] { return shots > 0; }, 2));
}

}  // namespace
}  // namespace bk
