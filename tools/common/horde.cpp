/*
 * Sets up a battle that keeps its size however long it runs, and steps it. The constructor loads a
 * level of its own, builds the town, starts the night and fills both sides; each Step then clears
 * out the dead, sends in replacements, heals and runs one frame. Units are held by references that
 * turn empty once the unit is gone, which is how deaths are counted. Enemies enter their list
 * through the wave manager's event and troops directly.
 */
#include "common/horde.h"

#include <array>

#include "combat/buildings/tower.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_unit_data.h"
#include "combat/hero/player.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_data.h"
#include "core/state/game_manager.h"
#include "engine/base/clock.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"

namespace bk {
namespace {

// Gives only what differs from the base level: no money, no perk draws, this layout and a single
// night, which Step keeps supplied with enemies.
constexpr const char* kLevel = R"(
base: level/grass
children:
  Level:
    LevelManager: {money: 0, waveIndexesToDrawPerks: []}
    LevelLayout:
      rows: |
        ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~~~~~~~~~...........~~~~~~~~~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~~~~~...................~~~~~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~~~.......................~~~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~...........................~~~~~~~~~~~~~~
        ~~~~~~~~~~~~...............................~~~~~~~~~~~~
        ~~~~~~~~~~~.................................~~~~~~~~~~~
        ~~~~~~~~~~...................................~~~~~~~~~~
        ~~~~~~~~.......................................~~~~~~~~
        ~~~~~~~~.......................................~~~~~~~~
        ~~~~~~~.........................................~~~~~~~
        ~~~~~~...............-...........-...............~~~~~~
        ~~~~~.............................................~~~~~
        ~~~~~...................h.....m...................~~~~~
        ~~~~...............................................~~~~
        ~~~~.......................t.......................~~~~
        ~~~................h..t.........t...h...............~~~
        ~~~........................i........................~~~
        ~~~.................................................~~~
        ~~................t...i..t...t..i...t................~~
        ~~.............m.......................h.............~~
        ~~....................t.........t....................~~
        ~~...................................................~~
        ~~...........|...t..i......k......i..t...|.......E...~~
        ~~...................................................~~
        ~~....................t.........t....................~~
        ~~.............h.......................m.............~~
        ~~................t...i..t...t..i...t................~~
        ~~~.................................................~~~
        ~~~........................i........................~~~
        ~~~...............h...t.........t..h................~~~
        ~~~~.......................t.......................~~~~
        ~~~~...............................................~~~~
        ~~~~~...................m.....h...................~~~~~
        ~~~~~.............................................~~~~~
        ~~~~~~...............-...........-...............~~~~~~
        ~~~~~~~.........................................~~~~~~~
        ~~~~~~~~.......................................~~~~~~~~
        ~~~~~~~~.......................................~~~~~~~~
        ~~~~~~~~~~...................................~~~~~~~~~~
        ~~~~~~~~~~~.................................~~~~~~~~~~~
        ~~~~~~~~~~~~...............................~~~~~~~~~~~~
        ~~~~~~~~~~~~~~...........................~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~~~.......................~~~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~~~~~...................~~~~~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~~~~~~~~~...........~~~~~~~~~~~~~~~~~~~~~~
        ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      nights: [{E: marcher}]
)";

constexpr std::array kGear{"prince", "flame-blade", "blast-crossbow", "drake", "viper-ring", "healing-chalice"};
constexpr int kGearTier = 6;
/// Every kind that a wave can hold but the boss, the common ones more than once.
constexpr std::array kEnemies{"marcher",      "marcher",      "marcher",     "marcher",   "marcher",
                              "marcher",      "runner",       "runner",      "spearling", "spearling",
                              "shieldbearer", "shieldbearer", "slinger",     "slinger",   "flyer",
                              "flyer",        "brute",        "catapult",    "wyvern",    "beast",
                              "raider",       "fuse-imp",     "keg-carrier", "shaman",    "necromancer"};
constexpr std::array kTroops{"soldier", "spearman", "knight", "archer", "crossbowman", "fire-mage"};
/// For each side. It is far more than die in a step on average.
constexpr int kMostArrivalsPerStep = 3;
/// So that no single step's blows can kill what is healed between steps.
constexpr float kHealedToughness = 100;
// About 12.4 from the centre, which is just outside the troops' ring of 7 to 12 and short of the
// enemies' ring of 14 to 20.
constexpr Vec2 kHeroPost{-3, -12};

// Drops the references that have turned empty and returns how many there were, which is the number
// of deaths since the last call.
int RemoveDead(std::vector<Ref<Unit>>& units) {
  return static_cast<int>(std::erase_if(units, [](const Ref<Unit>& unit) { return !unit; }));
}

}  // namespace

// The troop count is declared before the enemy count and so is set first, as the second one needs.
// 100 units make 20 troops and 80 enemies; the remainder of the division goes to the enemies, so
// 103 make 20 and 83.
Horde::Horde(HeadlessGame& game, int units) : _game(game), _troopCount(units / 5), _enemyCount(units - _troopCount) {
  OpenLevel();
  BuildTown();

  Player& hero = LevelManager::Instance().GetPlayer();
  _healed.emplace_back(hero.Get<HealthSystem>());
  // BuildTown has already added the buildings, so this one pass toughens them and the hero alike.
  // The old multiplier is kept as a factor.
  for (HealthSystem* health : _healed) health->SetHealthMultiplier(health->HealthMultiplier() * kHealedToughness);

  // Raised skeletons come this way too, and count.
  WaveManager& waves = WaveManager::Instance();
  // Has to be in place before the first AddEnemy, which leaves it to this handler to fill the
  // list. Without it the loop that waits for the full number of enemies would never end.
  waves.OnEnemySpawned.Subscribe(this, [this](const auto& spawned) { _enemies.emplace_back(spawned.enemy); });
  // The night is started before the units are added, and the constructor then steps until the
  // transition to it is over.
  LevelManagerUI::Instance().OnClickStartWave();
  while (_enemies.size() < _enemyCount) AddEnemy();
  while (_troops.size() < _troopCount) AddTroop();
  hero.GetEntity().SetPosition(kHeroPost);
  while (waves.WaveTransitionInProgress()) Step();
}

void Horde::OpenLevel() {
  // The boot scene loads the save.
  _game.Frame();
  GameManager& game = GameManager::Instance();
  for (const std::string name : kGear) {
    auto item = std::make_shared<GearInstance>(Content::LoadAsset<GearData>("gear/" + name), kGearTier);
    game.OwnedGear().push_back(item);
    game.EquipGear(item);
  }
  game.SetLevelReachedIndex(1);
  BaseLevelData& level = *game.ReleasedChapters().at(0)->Levels().at(1);
  // Provided under its file name, while the scene path below leaves out the extension. Both must
  // be set before the level is loaded, as the game then opens this text in place of the level's
  // own scene.
  Content::Instance().Provide("levels/horde.yaml", kLevel);
  level.SetScenePath("levels/horde");
  game.LoadLevelScene(level);
  // Gives the scene 6 frames to come up before BuildTown looks for its build spots.
  _game.RunFor(0.1);
}

void Horde::BuildTown() {
  std::vector<BuildSpot*> spots = World::FindAll<BuildSpot>();
  // Puts the town hall first, so that it stands before anything else is bought. The other spots
  // keep their order, which decides the towers that get a branch.
  std::stable_partition(spots.begin(), spots.end(), std::mem_fn(&BuildSpot::IsBuildingTownHall));
  int towers = 0;
  for (BuildSpot* spot : spots) {
    spot->Buy(0);
    Building& building = *spot->SpawnedBuilding();
    _healed.emplace_back(building.GetHealthSystem());
    const bool isTower = building.Find<Tower>() != nullptr;
    // FellBuilding picks from this list, so towers and the town hall are never brought down by it.
    if (!isTower && !spot->IsBuildingTownHall()) _lesserBuildings.emplace_back(building);
    // Every other tower goes on to one of the branches.
    if (!isTower || towers++ % 2 == 0) continue;
    spot->Buy(0);
    // The counter has already gone up, so the 2nd, 4th, 6th and 8th towers give 1, 2, 3 and 4
    // before the remainder is taken. With three options they would get 1, 2, 0 and 1. The options
    // are read after the purchase above, so they are those of the level it led to.
    spot->Buy(towers / 2 % static_cast<int>(building.GetBuildingOptions().size()));
  }
  _game.RunFor(0.5);
}

void Horde::Step() {
  // Comes before the arrivals, so that the sizes compared below no longer include the dead and
  // their places can be filled in this same step.
  _deaths += RemoveDead(_enemies) + RemoveDead(_troops);
  for (int i = 0; i < kMostArrivalsPerStep; ++i) {
    // A side that has lost many is refilled over several steps: 10 missing enemies take four, as 3
    // + 3 + 3 + 1.
    if (_enemies.size() < _enemyCount) AddEnemy();
    if (_troops.size() < _troopCount) AddTroop();
  }
  for (HealthSystem* health : _healed) {
    // The dead are passed over, so a building that FellBuilding brought down isn't healed here.
    if (health->IsAlive() && !health->IsFull()) health->HealFully();
  }
  _game.Frame(Time::kStep);
}

void Horde::FellBuilding() {
  const auto stands = [](const Building* building) { return !building->DiedLastNight(); };
  // Takes the first one still standing in the order of building, so repeated calls go through the
  // list. Once all have fallen, a call does nothing.
  const auto building = std::ranges::find_if(_lesserBuildings, stands);
  if (building == _lesserBuildings.end()) return;
  HealthSystem& health = (*building)->GetHealthSystem();
  // Uses the greatest health and not the current one, so the amount doesn't depend on when in the
  // healing cycle it lands.
  health.TakeDamage(std::make_shared<Damage::DamageInfo>(Damage::DamageInfo{.amount = health.MaxHealth()}), nullptr);
}

Horde::Census Horde::TakeCensus() const {
  Census census{.deaths = _deaths};
  for (const auto* side : {&_enemies, &_troops}) {
    for (const Unit* unit : *side) {
      // A unit that has gone since the last Step leaves an empty reference, which isn't counted.
      // Until the next Step the total can thus be below the number asked for, and that death isn't
      // in the count of deaths yet.
      census.units += unit ? 1 : 0;
      census.fighting += unit && unit->HasTargetInRange() ? 1 : 0;
    }
  }
  for (const Building* building : _lesserBuildings) census.fallenBuildings += building->DiedLastNight() ? 1 : 0;
  return census;
}

void Horde::AddEnemy() {
  // The repeats in the list weight the draw: marchers fill 6 of its 25 places, so they are about
  // 24% of those added here.
  const auto& kind =
      Content::LoadAsset<EnemyUnitData>(std::string("enemies/") + kEnemies[_dice.Index(kEnemies.size())]);
  // The list of enemies isn't touched here: the handler set up in the constructor adds this one
  // when the wave manager reports it.
  WaveManager::Instance().AddEnemy(kind.Prefab().SpawnAt(PointOnRing(14, 20)));
}

void Horde::AddTroop() {
  const auto& kind = Content::LoadAsset<PlayerUnitData>(std::string("troops/") + kTroops[_dice.Index(kTroops.size())]);
  // Troops go straight into their list, with no event in between.
  _troops.emplace_back(kind.Prefab().SpawnAt(PointOnRing(7, 12)));
}

Vec2 Horde::PointOnRing(float nearest, float farthest) {
  // Drawn in a statement of its own because C++ doesn't fix the order of two draws within one
  // expression, and the same random stream could then give other points. Distances are spread
  // evenly over the range and not over the area, so points lie denser towards the inner edge.
  const Vec2 direction = DirectionOf(_dice.Range(0, 360));
  return direction * _dice.Range(nearest, farthest);
}

}  // namespace bk
