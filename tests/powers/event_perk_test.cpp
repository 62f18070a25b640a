/*
 * Plays short nights to check perks that answer to an event, such as a fall, a hit, a kill or a
 * dawn. Begin starts a level, puts up a building if one is named, grants the perk with fixed field
 * values and opens the night; NextNight then carries the perk over a dawn. Victims and targets
 * come from HealthOf and DummyAt, and the tests compare such things as lost health, paid coins or
 * troop numbers with the granted values. Each Begin starts a new level, so references taken before
 * it must not be used after it.
 */
#include "combat/buildings/tower.h"
#include "combat/buildings/town_hall.h"
#include "combat/effects/text_move_up_canvas_ui.h"
#include "engine/ui/text.h"
#include "powers/shared/building_kinds.h"
#include "powers/specials/special_attack.h"
#include "support/dummy.h"
#include "support/perk_fixture.h"

namespace bk {
namespace {

// Large enough that ordinary hits leave a dummy alive and its loss can be measured; as a hit it
// kills a marcher outright.
constexpr float kSturdy = 100000;

class EventPerk : public PerkFixture {
 protected:
  void Begin(const std::string& perk, const std::string& fields, const std::string& building = "") {
    StartLevel();
    if (!building.empty()) Build(building);
    Grant(perk, fields);
    StartNight();
  }
  void NextNight() {
    WinNight();
    StartNight();
  }
  /// The hero's, a new soldier's or a building's.
  HealthSystem& HealthOf(const std::string& who) {
    if (who == "hero") return Hero().GetHealthSystem();
    if (who != "troop") return Spot(who).SpawnedBuilding()->GetHealthSystem();
    // Spawns another soldier on every call, so keep the reference if the same one is needed again.
    const PlayerUnit& troop = Content::LoadTemplate<PlayerUnit>("troops/soldier").SpawnAt({5, -4});
    Frames();
    return troop.GetHealthSystem();
  }
  static std::string BuildingFor(const std::string& who) { return who == "hero" || who == "troop" ? "" : who; }
  static HealthSystem& DummyAt(Vec2 point) { return SpawnDummy({.at = point, .health = kSturdy}); }
  static int Troops() { return static_cast<int>(World::FindAll<PlayerUnit>().size()); }
  static int Paid(const std::function<void()>& deed) {
    const int before = Level().Money();
    deed();
    return Level().Money() - before;
  }
  /// Leaves the fighting to the tower.
  static HealthSystem& DummyForTheTower() {
    // With the town hall's shooter off and the hero far away, any loss of the dummy is the tower's
    // doing.
    Level().SpawnedTownHall()->GetProjectileShooter().SetEnabled(false);
    Hero().GetEntity().SetPosition({10, -4});
    return DummyAt(TheTower().Position() + Vec2(-2, 0));
  }
  static Tower& TheTower() { return *BuildingsOfKind<Tower>().front(); }
};

// A row of a table test; who names the one to hurt and, unless it is hero or troop, also the
// building to put up.
struct Case {
  const char* perk;
  const char* fields;
  const char* who;
};

TEST_F(EventPerk, TheFallenExplodeForAShareOfTheirHealth) {
  for (const Case& row : {Case{"exploding-towers", "damageFromMaxHealthMultiplier: 2", "tower"},
                          Case{"exploding-houses", "damageFromMaxHealthPct: 200", "house"},
                          Case{"deathburst-hero", "damageFromMaxHealthMultiplier: 2", "hero"},
                          Case{"deathburst", "damageFromMaxHealthMultiplier: 2", "troop"}}) {
    SCOPED_TRACE(row.perk);
    Begin(row.perk, row.fields, BuildingFor(row.who));
    // If a second night applied the perk once more, the near dummy would lose more than twice the
    // victim's health.
    NextNight();
    HealthSystem& victim = HealthOf(row.who);
    const HealthSystem& near = DummyAt(victim.Position() + Vec2(0.5F, 0.3F));
    const HealthSystem& far = DummyAt(victim.Position() + Vec2(4, 0));
    Kill(victim);
    EXPECT_NEAR(Lost(near), victim.MaxHealth() * 2, 0.1);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_TRUE(HealthOf("town-hall").IsFull());
  }
}

TEST_F(EventPerk, AttackersGetAShareOfTheirHitBack) {
  for (const Case& row : {Case{"spiky-walls", "reflectedDamageMultiplier: 0.5", "wall"},
                          Case{"enemies-attacking-hero-recieve-damage", "damagePct: 50", "hero"}}) {
    SCOPED_TRACE(row.perk);
    Begin(row.perk, row.fields, BuildingFor(row.who));
    NextNight();
    const HealthSystem& attacker = DummyAt({10, 0});
    HealthOf(row.who).TakeDamage(MakeHit(10), &attacker.GetEntity());
    // A hit without an attacker has nobody to pay back, so the loss stays at half of a single 10.
    HealthOf(row.who).TakeDamage(MakeHit(10), nullptr);
    EXPECT_FLOAT_EQ(Lost(attacker), 5);
  }
}

TEST_F(EventPerk, DefendersComeAtTheFirstHitOfANightAndGoAtDawn) {
  for (const Case& row : {Case{"melee-towers", "amount: 2.5", "tower"}, Case{"melee-mills", "amount: 3", "mill"}}) {
    SCOPED_TRACE(row.perk);
    Begin(row.perk, row.fields, row.who);
    for (int night = 0; night < 2; ++night) {
      EXPECT_EQ(Troops(), 0);
      // The second hit of the night must bring nobody more. An amount of 2.5 comes out as three
      // defenders, as does 3.
      for (int hit = 0; hit < 2; ++hit) HealthOf(row.who).TakeDamage(MakeHit(1), nullptr);
      EXPECT_EQ(Troops(), 3);
      NextNight();
    }
  }
}

TEST_F(EventPerk, AVillagerLeavesEachHouseForTheNight) {
  Begin("villagers-oath", "", "house");
  ASSERT_EQ(Troops(), 1);
  const PlayerUnit& villager = *World::FindFirst<PlayerUnit>();
  const Enemy& enemy = SpawnEnemy("brute", HealthOf("house").Position() + Vec2(-2, -1));
  bool struck = false;
  // Waits for a blow from this very villager, since others may strike the brute too.
  enemy.GetHealthSystem().OnDamageTaken.Subscribe(
      &enemy, [&](const auto& hit) { struck |= hit.attacker == &villager.GetEntity(); });
  EXPECT_TRUE(RunUntil([&struck] { return struck; }, 6)) << "he is stuck in his house";
  WinNight();
  EXPECT_EQ(Troops(), 0);
}

TEST_F(EventPerk, FallenBuildingsPay) {
  Begin("destroyed-towers-give-income", "income: 7", "tower");
  NextNight();
  EXPECT_EQ(Paid([this] { Kill(HealthOf("tower")); }), 7);

  Begin("houses-give-money-if-they-die", "", "house");
  WinNight();
  // The payout has to match the income read after this second Build by day, not an amount
  // remembered from the first.
  const int income = As<EconomyBuilding>(&Build("house"))->Income();
  StartNight();
  EXPECT_EQ(Paid([this] { Kill(HealthOf("house")); }), income);
}

TEST_F(EventPerk, OnlyANightWithoutAFallPaysTheSurvivor) {
  Begin("hero-survives-get-coins", "coins: 1000");
  Kill(HealthOf("hero"));
  EXPECT_LT(Paid([this] { NextNight(); }), 1000);
  // Integer division drops the night's ordinary income: 1040 / 1000 is 1, while a bonus paid twice
  // would give 2.
  EXPECT_EQ(Paid([this] { WinNight(); }) / 1000, 1);
}

TEST_F(EventPerk, KillsByTroopsPayUpToTheNightsLimit) {
  Begin("spoils-of-war", "chancePct: 100, income: 2, maxIncomePerWave: 5");
  const auto slay = [this](Entity* killer, int count) {
    return Paid([&] {
      for (int i = 0; i < count; ++i)
        SpawnEnemy("marcher", {10, 0}).GetHealthSystem().TakeDamage(MakeHit(kSturdy), killer);
    });
  };
  EXPECT_EQ(slay(&Hero().GetEntity(), 1) + slay(nullptr, 1), 0);
  // A kill pays in full while the night's sum is below 5, so it runs 2, 4, 6 and then stops, one
  // coin over the limit.
  EXPECT_EQ(slay(&HealthOf("troop").GetEntity(), 5), 6);
  const auto popups = World::FindAll<TextMoveUpCanvasUI>();
  ASSERT_EQ(popups.size(), 3);
  EXPECT_EQ(popups[0]->FindInChildren<Text>()->GetText(), "+2");
  NextNight();
  EXPECT_EQ(slay(&HealthOf("troop").GetEntity(), 1), 2);
}

TEST_F(EventPerk, EnemiesArriveWoundedForOneNightEvenAcrossAResume) {
  const auto healthOfTheNight = [this] {
    StartNight();
    EXPECT_TRUE(RunUntil([] { return World::FindFirst<Enemy>() != nullptr; }));
    Frames(2);
    const float fraction = World::FindFirst<Enemy>()->GetHealthSystem().Fraction();
    WinNight();
    return fraction;
  };
  StartLevel({.nights = std::vector<std::string>(4, "Z: marcher"), .drawNights = {0}});
  // The perk is chosen through the manager's click handler, not through Grant, and must be used up
  // after the first night, resume or not.
  PerkManager::Instance().OnClickSelectPerk(Content::LoadAsset<PerkData>("perks/enemies-has-less-health"));
  Frames();
  EXPECT_LT(healthOfTheNight(), 1);
  EXPECT_EQ(healthOfTheNight(), 1);
  ResumeLevel();
  EXPECT_EQ(healthOfTheNight(), 1);
}

TEST_F(EventPerk, TroopsHealByNightOnly) {
  Begin("self-healing-soldiers", "healInterval: 1, healMultiplier: 0.1");
  NextNight();
  HealthSystem& troop = HealthOf("troop");
  troop.SetCurrentHealth(troop.MaxHealth() / 10);
  ASSERT_TRUE(RunUntil([&troop] { return troop.Fraction() > 0.15F; }, 2));
  // The wait ended on the first beat, at 0.2. Beats follow after 1 and 2 seconds, so 2.5 seconds
  // add another 0.2 and keep clear of the third.
  RunFor(2.5);
  EXPECT_NEAR(troop.Fraction(), 0.4, 0.001);
  WinNight();
  const float atDawn = troop.Fraction();
  RunFor(2);
  EXPECT_EQ(troop.Fraction(), atDawn);
}

TEST_F(EventPerk, EachReinforcementHitsHarderThanTheLast) {
  Begin("reinforcements-become-stronger", "damageMultiplier: 2", "barrack");
  const auto& group = BuildingsOfKind<Barrack>().front()->SoldierSpawner().PlayerUnits();
  const std::size_t size = group.size();
  const float plain = group.front()->GetDamage().DamageMultiplier();
  for (const float factor : {2.0F, 4.0F}) {
    Kill(group.front()->GetHealthSystem());
    ASSERT_TRUE(RunUntil([&] { return group.size() == size; }));
    Frames();
    // The factor builds up with each replacement: twice the plain damage for the first, four times
    // for the second.
    EXPECT_FLOAT_EQ(group.back()->GetDamage().DamageMultiplier(), plain * factor);
  }
}

TEST_F(EventPerk, TowerShotsCanBeCritical) {
  Begin("towers-crit", "critChancePct: 100, critDamagePct: 200", "tower");
  NextNight();
  const HealthSystem& target = DummyForTheTower();
  ASSERT_TRUE(RunUntil([&target] { return !target.IsFull(); }, 5));
  // The 200 percent come on top of the plain hit, which makes three times the damage.
  EXPECT_NEAR(Lost(target), TakeStock()["tower.damage"] * 3, 0.1);
}

TEST_F(EventPerk, TowerHitsKillOrExplodeByChance) {
  const auto lostToOneShot = [this](const char* perk, const char* fields) {
    Begin(perk, fields, "tower");
    const HealthSystem& target = DummyForTheTower();
    EXPECT_TRUE(RunUntil([&target] { return !target.IsFull(); }, 5));
    return Lost(target);
  };
  // A chance of 0 gives the plain damage of one shot, the yardstick for the calls below.
  const float plain = lostToOneShot("tower-instant-kill-enemy-chance", "chancePct: 0");
  EXPECT_LT(plain, kSturdy);
  EXPECT_GE(lostToOneShot("tower-instant-kill-enemy-chance", "chancePct: 100"), kSturdy);
  EXPECT_EQ(lostToOneShot("tower-projectile-explosion", "chancePct: 0"), plain);
  // The struck target takes the blast as well: its hit plus half of it again.
  EXPECT_NEAR(lostToOneShot("tower-projectile-explosion", "chancePct: 100, damagePct: 50"), plain * 1.5, 0.1);
}

TEST_F(EventPerk, OnlyTheNearestStandingTowerIsBoosted) {
  // Sets the two towers far apart, so that the hero beside one is clearly nearer to it.
  StartLevel({.rows = R"(
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~..............~~~~~~~~~~~~~...~
      ~.t..........t.~~~~~~~~~~~~~.Z.~
      ~..............~~~~~~~~~~~~~...~
      ~......kk......~~~~~~~~~~~~~~~~~
      ~..............~~~~~~~~~~~~~~~~~
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~)"});
  for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
    if (!spot->IsBuildingTownHall()) spot->Buy(0);
  }
  Grant("nearest-tower-attack-speed-boost", "attackSpeedMultiplier: 2");
  const std::vector<Tower*> towers = BuildingsOfKind<Tower>();
  const auto speedsBeside = [&](int tower) {
    Hero().GetEntity().SetPosition(towers.at(tower)->Position() + Vec2(0, -1));
    Frames(2);
    return std::pair(towers[0]->GetProjectileShooter().AttackSpeedMultiplier(),
                     towers[1]->GetProjectileShooter().AttackSpeedMultiplier());
  };
  StartNight();
  EXPECT_EQ(speedsBeside(0), std::pair(2.0F, 1.0F));
  EXPECT_EQ(speedsBeside(1), std::pair(1.0F, 2.0F));
  // The hero is placed beside this tower again, so the boost must pass to the farther one once it
  // has fallen.
  Kill(towers[1]->GetHealthSystem());
  EXPECT_EQ(speedsBeside(1), std::pair(2.0F, 1.0F));
  WinNight();
  EXPECT_EQ(speedsBeside(0), std::pair(1.0F, 1.0F));
}

TEST_F(EventPerk, TheTownHallsArrowsExplodeWheneverItIsBuilt) {
  // The perk has to reach a town hall that already stands as well as one built after the grant.
  for (const bool builtFirst : {true, false}) {
    StartLevel({.buildTownHall = builtFirst});
    Grant("town-hall-explosive-arrows", "damageMultiplier: 2");
    if (!builtFirst) Build("town-hall");
    StartNight();
    Hero().GetEntity().SetPosition({10, -4});
    const HealthSystem& target = DummyAt({-3, 0});
    // Stands 0.3 beyond the target, so that its loss is the blast alone, twice the town hall's
    // damage.
    const HealthSystem& bystander = DummyAt({-3.3F, 0});
    ASSERT_TRUE(RunUntil([&target] { return !target.IsFull(); }, 5));
    EXPECT_NEAR(Lost(bystander), TakeStock()["town-hall.damage"] * 2, 0.1);
  }
}

TEST_F(EventPerk, EveryOtherSpecialAttackOfANightHasNoCooldown) {
  Begin("cast-special-attack-twice", "");
  ASSERT_TRUE(Hero().SpawnedSpecialAttack());
  SpecialAttack& special = *Hero().SpawnedSpecialAttack();
  const auto isReadyAfterCast = [&] {
    special.FinishCooldown();
    // The qualified name calls the base class's Activate even where the hero's own attack
    // overrides it.
    special.SpecialAttack::Activate();
    EXPECT_TRUE(RunUntil([&special] { return special.ActiveTimeRemaining() <= 0; }));
    return special.CooldownTimeRemaining() <= 0;
  };
  for (const bool ready : {true, false, true}) EXPECT_EQ(isReadyAfterCast(), ready);
  // The third cast was a free one, so without a fresh count the next night's first would have a
  // cooldown.
  NextNight();
  EXPECT_TRUE(isReadyAfterCast());
}

TEST_F(EventPerk, OneMoreOpenSpotIsFreeEachDayWhileThereIsOne) {
  StartLevel();
  Grant("get-random-building");
  EXPECT_EQ(TakeStock()["free-spots"], 1);
  StartNight();
  WinNight();
  EXPECT_EQ(TakeStock()["free-spots"], 2);

  // Before the town hall stands, its own spot is the only one open.
  StartLevel({.buildTownHall = false});
  // The second grant finds no spot left to make free and must leave things as they are.
  for (int i = 0; i < 2; ++i) Grant("get-random-building");
  EXPECT_EQ(TakeStock()["free-spots"], 1);
  EXPECT_EQ(Spot("town-hall").BuildCost(), 0);
}

TEST_F(EventPerk, EitherWeaponFinishesOffTheNearlyDead) {
  for (const bool ranged : {false, true}) {
    Begin("execute-enemy-hero", "healthPercentLeft: 20");
    Hero().GetEntity().SetPosition({10, -4});
    if (Hero().IsRangedWeaponEquipped() != ranged) Hero().SwitchWeapon();
    HealthSystem& target = DummyAt({11, -4});
    ASSERT_TRUE(RunUntil([&target] { return !target.IsFull(); }, 5));
    EXPECT_TRUE(target.IsAlive());
    // Leaves 20000 of 100000, which is the perk's 20 percent, so a hit from here on must kill.
    target.SetCurrentHealth(kSturdy / 5);
    EXPECT_TRUE(RunUntil([&target] { return !target.IsAlive(); }, 3)) << "ranged: " << ranged;
  }
}

TEST_F(EventPerk, AnEnemyThatHitsTheHeroFreezes) {
  Begin("freeze-enemy-on-hero-damage-enemy", "chancePct: 100, freezeDuration: 3");
  const Enemy& enemy = SpawnEnemy("marcher", {10, 0});
  // The hit without an attacker comes first and must be borne. No time passes after the second, so
  // the full 3 seconds remain.
  for (Entity* attacker : {static_cast<Entity*>(nullptr), &enemy.GetEntity()})
    HealthOf("hero").TakeDamage(MakeHit(1), attacker);
  EXPECT_EQ(enemy.FrozenTimeRemaining(), 3);
}

}  // namespace
}  // namespace bk
