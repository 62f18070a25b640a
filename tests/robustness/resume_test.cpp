/*
 * Plays a level to its end with the bot and keeps, at moments of its days, a copy of the data
 * folder along with the figures of the living level. Afterwards each copy is booted and resumed,
 * and the figures read from the resumed level have to match those kept. Both readings go through
 * the Holdings constructor and follow a Settle, so that they are taken in the same way and at the
 * same point of calm.
 */
#include "combat/buildings/building.h"
#include "combat/buildings/building_data.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_unit_data.h"
#include "combat/health/health_system.h"
#include "combat/hero/player.h"
#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile_shooter.h"
#include "combat/targeting/target_finder.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "common/bot/day.h"
#include "common/bot/night.h"
#include "common/bot/phase.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk_manager.h"
#include "robustness/abuse_fixture.h"

namespace bk {
namespace {

constexpr int kShards = 4;

/// Every figure of a level by day that bears on how it goes on, read from the living objects and not from a save.
class Holdings {
 public:
  // Needs a running level. Figures are stored by name, and the comparison takes a missing name for
  // 0.
  Holdings() {
    const LevelManager& level = LevelManager::Instance();
    _figures["night"] = WaveManager::Instance().CurrentWaveIndex();
    _figures["money"] = level.Money();
    _figures["income"] = level.Income();
    _figures["trials"] = std::ssize(level.SpawnedBloodTrials());
    _figures["difficulty"] = level.EnemyDifficultyMultiplier();
    for (const CurrencyData* currency : GameManager::Instance().Currencies()) {
      _figures[currency->AssetName()] = currency->Amount();
    }
    AddPerks(PerkManager::Instance());
    AddFighter("hero", level.GetPlayer().GetEntity());
    _figures["hero speed"] = level.GetPlayer().MoveSpeed();
    // Hidden spots are included, so that one which should not have opened yet is compared too.
    for (const BuildSpot* spot : World::FindAll<BuildSpot>(Hidden::Include)) AddSpot(*spot);
    if (level.SpawnedTownHall()) AddEnemy();
  }

  std::vector<std::string> DifferencesFrom(const Holdings& other) const {
    std::map<std::string, std::pair<double, double>> both;
    // A name known to one side only leaves 0 on the other, so a lost or an extra perk or building
    // shows as a difference.
    for (const auto& [name, value] : other._figures) both[name].first = value;
    for (const auto& [name, value] : _figures) both[name].second = value;
    std::vector<std::string> differences;
    for (const auto& [name, values] : both) {
      // Bonuses are multiplied in another order.
      const auto [was, is] = values;
      // The tolerance is relative: 200 may be off by 0.02. Where the figure was 0, anything but 0
      // is a difference.
      if (std::abs(is - was) > 1e-4 * std::abs(was))
        differences.push_back(fmt::format("{}: {:g} for {:g}", name, is, was));
    }
    return differences;
  }

  std::string PerksHeld() const { return _perksHeld; }

 private:
  void AddPerks(PerkManager& perks) {
    for (const Perk* perk : perks.SpawnedPerks()) {
      // A perk adds 1, or 2 once it is used, so that an unused one still differs from none.
      _figures["perk " + perk->GetPerkData().AssetName()] += 1 + perk->IsUsed;
      _perksHeld += " " + perk->GetPerkData().AssetName();
    }
    // Cards are counted by name, so the order in which they were drawn does not matter.
    for (const PerkData* card : perks.CurrentDrawnPerkDatas()) ++_figures["card " + card->AssetName()];
    for (const auto& rarity : perks.Rarities()) _figures["odds of " + rarity.AnalyticsName()] = rarity.DrawWeight();
    _figures["perks chosen"] = perks.PlayerSelectedPerksAmount();
    _figures["redraw used"] = perks.UpgradeRedrawUsed();
  }

  void AddSpot(const BuildSpot& spot) {
    // The position keeps apart spots that offer the same building.
    const std::string name =
        fmt::format("{} at {},{}", spot.GetBuildingData().AssetName(), spot.Position().x, spot.Position().y);
    // The 1 added keeps a spot in the first state from looking like a spot that is missing.
    _figures[name + " state"] = 1 + static_cast<int>(spot.CurrentState());
    if (spot.CurrentState() != BuildSpot::State::Select) _figures[name + " price"] = spot.BuildCost();
    const Building* building = spot.SpawnedBuilding();
    if (!building) return;
    // The chosen options are part of the name, so another choice shows up as one figure lost and
    // one gained.
    ++_figures[fmt::format("{} built as {}", name, fmt::join(building->SelectedBuildOptionIndexes(), ","))];
    _figures[name + " count"] = building->SaveForLevelSession();
    AddFighter(name, building->GetEntity());
    if (const auto* group = building->FindInChildren<PlayerUnitSpawner>()) {
      _figures[name + " reinforcement time"] = group->CurrentSpawnInterval();
      // Troops add up under one name, so their number and strength count but not their order.
      for (const PlayerUnit* troop : group->PlayerUnits()) AddFighter(name + " troops", troop->GetEntity());
    }
  }

  /// Perks and trials act on enemies as they appear, so one is called up for a moment.
  void AddEnemy() {
    Enemy& enemy = Content::LoadAsset<EnemyUnitData>("enemies/marcher").Prefab().SpawnAt(Vec2(0));
    // The enemy has to go through its first frames before it is read, or what perks and trials do
    // to it would be missed.
    World::Instance().RunFirstFrames();
    AddFighter("enemy", enemy.GetEntity());
    // The level may play on after the reading, so the enemy must not stay in it.
    enemy.GetEntity().Destroy();
  }

  // Adds up what the fighter and its children carry. Called again with the same name, it adds to
  // the same figures, as it does for troops.
  void AddFighter(const std::string& name, Entity& fighter) {
    for (const auto* health : fighter.FindAllInChildren<HealthSystem>()) {
      _figures[name + " health"] += health->MaxHealth();
      _figures[name + " dodge"] += health->DodgeChancePct();
    }
    for (const auto* damage : fighter.FindAllInChildren<Damage>()) {
      _figures[name + " damage"] += damage->BaseDamage() * damage->DamageMultiplier();
      _figures[name + " crits"] += damage->CritChancePct() + damage->CritDamagePct();
    }
    for (const auto* weapon : fighter.FindAllInChildren<Weapon>()) {
      _figures[name + " attack speed"] += weapon->AttackSpeedMultiplier();
    }
    for (const auto* shooter : fighter.FindAllInChildren<ProjectileShooter>()) {
      _figures[name + " interval"] += shooter->CurrentAttackInterval();
      _figures[name + " range"] += shooter->GetTargetFinder().CurrentSearchRadius();
    }
  }

  std::map<std::string, double> _figures;
  std::string _perksHeld;
};

class ResumeTest : public AbuseFixture {
 protected:
  /// What a kill would leave on disk, and what the level that plays on holds.
  struct Moment {
    Files files;
    Holdings holdings;
  };

  /// Once the dawn is over and the troops have mustered.
  void Settle() { Frames(10, 0.2); }

  void Remember() {
    Settle();
    // Without a session on disk there is nothing to resume. The braces evaluate from left to
    // right, so the files are copied before Holdings calls up its enemy.
    if (ReadSave(SaveManager::kLevelSessionKey)) _moments.push_back({ReadDataFolder(), Holdings()});
  }

  std::vector<Moment> _moments;
};

TEST_P(ResumeTest, ALevelKilledOnAnyDayHoldsWhatTheUninterruptedOneHeld) {
  const int chapter = static_cast<int>(seed % 4);
  const int index = 1 + static_cast<int>(random.Index(5));
  const bool isReplay = random.Index(2) == 0;
  // A replay starts from a save that has reached chapter 4, otherwise the save stands right at the
  // level to be played. Only replays get a blood trial.
  SaveVeteran(isReplay ? 4 : chapter, isReplay ? 0 : index);
  BootToEmptyScene();
  ChapterLevelData& level = *Game().ReleasedChapters().at(chapter)->Levels().at(index);
  if (isReplay) level.SelectedBloodTrials() = {level.BloodTrials().at(random.Index(kBloodTrialsPerLevel))};
  EnterLevel(chapter, index);

  bot::Driver driver = Bot();
  driver.TryTap("DoubleSpeed");
  while (bot::CurrentPhase() != bot::Phase::Over) {
    // Remembered while the cards are still on offer, so that the draw itself has to survive the
    // kill.
    if (bot::CurrentPhase() == bot::Phase::Draw) Remember();
    bot::AwaitMorning(driver);
    // Taken only on some mornings; the moment after the day's spending is taken every time.
    if (random.Index(2) == 0) Remember();
    bot::SpendDay(driver);
    Remember();
    bot::StartNight(driver);
    bot::Fight(driver);
  }

  fmt::print("{}: {} kills\n", level.ScenePath(), _moments.size());
  // A level that left hardly any moments would otherwise pass with little compared.
  ASSERT_GT(_moments.size(), 3U);
  // Only now, since booting from a copy ends the level that was being played. The first moment
  // that differs ends the test and names the perks held.
  for (const Moment& moment : _moments) {
    ReplaceDataFolder(moment.files);
    BootAndResume();
    Settle();
    ASSERT_THAT(Holdings().DifferencesFrom(moment.holdings), testing::IsEmpty()) << moment.holdings.PerksHeld();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ResumeTest, testing::Range(0, kShards));

}  // namespace
}  // namespace bk
