/*
 * Defines the perks that pay money or make a building free. Each sets itself up on its first
 * frame: one pays there and then, while the others react to falling buildings, kills or the end of
 * a night. Payments go through the level manager. What must outlast a resume is saved with the
 * level session, while the per-night tallies are plain fields that wave events reset.
 */
#include <utility>

#include "combat/buildings/house.h"
#include "combat/buildings/tower.h"
#include "combat/effects/text_move_up_canvas_ui.h"
#include "combat/enemies/enemy.h"
#include "combat/troops/player_unit.h"
#include "core/save/save_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"

namespace bk {

/// Pays at once, and only once.
class InstantFortunePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"amount", _moneyAmount}}); }

 private:
  void OnFirstFrame() override {
    // A resumed level spawns the perk again with `IsUsed` restored, and this keeps it from paying
    // twice.
    if (IsUsed) return;
    // The payment comes first because `Spend` saves the session, and that save should be taken
    // with the money already added.
    LevelManager::Instance().AddMoney(_moneyAmount);
    Spend();
  }

  int _moneyAmount = 0;

  AUTHORED(InstantFortunePerk, Perk, _moneyAmount)
};
REGISTER_TYPE(InstantFortunePerk)

/// A house that falls pays its income there and then.
class HousesGiveMoneyIfTheyDiePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe(); }

 private:
  void OnFirstFrame() override {
    // The income is read when the house falls, so it is what that house earns at that moment.
    HookBuildingsEachNight<House>(this, building_event::kFell,
                                  [](House& house) { LevelManager::Instance().AddMoney(house.Income()); });
  }

  AUTHORED(HousesGiveMoneyIfTheyDiePerk, Perk)
};
REGISTER_TYPE(HousesGiveMoneyIfTheyDiePerk)

/// Pays for each tower that falls.
class DestroyedTowersGiveIncomePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"amount", _income}}); }

 private:
  void OnFirstFrame() override {
    HookBuildingsEachNight<Tower>(this, building_event::kFell,
                                  [this](Tower&) { LevelManager::Instance().AddMoney(_income); });
  }

  int _income = 0;

  AUTHORED(DestroyedTowersGiveIncomePerk, Perk, _income)
};
REGISTER_TYPE(DestroyedTowersGiveIncomePerk)

/// Pays for each night that the hero gets through without falling.
class HeroSurvivesGetCoinsPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"amount", _coins}}); }

 private:
  void OnFirstFrame() override {
    HeroHealth().OnHealthDepleted.Subscribe(this, [this] { _heroDied = true; });
    WaveManager::Instance().OnWaveWon.Subscribe(this, [this] {
      // `std::exchange` reads the flag and clears it in one step, so a fall costs only the pay of
      // its own night.
      if (!std::exchange(_heroDied, false)) LevelManager::Instance().AddMoney(_coins);
    });
  }

  int _coins = 0;

  bool _heroDied = false;

  AUTHORED(HeroSurvivesGetCoinsPerk, Perk, _coins)
};
REGISTER_TYPE(HeroSurvivesGetCoinsPerk)

/// A kill by a troop may pay.
class SpoilsOfWarPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override {
    return Describe({{"chancePct", _chancePct}, {"amount", _income}});
  }

 private:
  void OnFirstFrame() override {
    // The limit holds for one wave, so the tally starts again from 0 with each.
    WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { _incomeEarnedInWave = 0; });
    LevelManager::Instance().OnEnemySpawned.Subscribe(this, [this](Enemy& enemy) {
      // Every enemy has its own health system, so each one is hooked as it spawns.
      enemy.GetHealthSystem().OnHealthDepleted.Subscribe(this, &SpoilsOfWarPerk::Plunder);
    });
  }

  void Plunder(const HealthSystem::HealthDepletedEventArgs& kill) {
    // A kill may come without an attacker, so that is checked before the search for a troop.
    const bool byTroop = kill.attacker && kill.attacker->Find<PlayerUnit>();
    // The chance is rolled last, only for a kill that could still pay. With an income of 2 and a
    // limit of 5, the tally goes 2, 4, 6, and then payments stop.
    if (!byTroop || _incomeEarnedInWave >= _maxIncomePerWave || !MyUtilities::ChanceSuccess(_chancePct)) return;
    LevelManager::Instance().AddMoney(_income);
    _incomeEarnedInWave += _income;

    // The text is decoration: an enemy without a sprite has paid by now all the same.
    if (const Sprite* body = kill.healthSystem.Find<Sprite>()) {
      // Centred on the body and a little above the top of its bounds, so the text clears sprites
      // of any height.
      const Vec2 overhead(body->Position().x, body->Bounds().max.y + 0.325F);
      _getCoinTextEffectPrefab.SpawnAt(overhead).Setup("+" + std::to_string(_income), Color{1, 1, 1});
    }
  }

  float _chancePct = 0;
  int _income = 0;
  /// The payment that crosses it is still made in full.
  int _maxIncomePerWave = 0;
  Template<TextMoveUpCanvasUI> _getCoinTextEffectPrefab;

  int _incomeEarnedInWave = 0;

  AUTHORED(SpoilsOfWarPerk, Perk, _chancePct, _income, _maxIncomePerWave, _getCoinTextEffectPrefab)
};
REGISTER_TYPE(SpoilsOfWarPerk)

/// Makes one build or upgrade free, now and at every dawn.
class GetRandomBuildingPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe(); }

 private:
  void OnFirstFrame() override {
    WaveManager::Instance().OnWaveWon.Subscribe(this, &MakeOneSpotFree);
    // A resumed level has had today's already.
    if (!LevelManager::Instance().IsRestoringLevelSession()) MakeOneSpotFree();
  }

  static void MakeOneSpotFree() {
    std::vector<BuildSpot*> spots = World::FindAll<BuildSpot>();
    // Leaves only spots where the gift changes something: one that is free already would waste it,
    // and one that isn't for sale couldn't use it.
    std::erase_if(spots, [](const BuildSpot* spot) { return spot->IsFree() || !spot->IsForSale(); });
    // With nothing to give, the day's gift lapses; the next dawn tries again.
    if (spots.empty()) return;
    Random::Pick(spots)->SetIsFree(true);
    // Saved at once, so that a resumed level, which skips the pick on its first frame, still has
    // this gift.
    SaveManager::Instance().TrySaveLevelSession();
  }

  AUTHORED(GetRandomBuildingPerk, Perk)
};
REGISTER_TYPE(GetRandomBuildingPerk)

}  // namespace bk
