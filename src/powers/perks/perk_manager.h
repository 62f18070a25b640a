#pragma once

#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "powers/perks/perk.h"
#include "powers/perks/perk_data.h"
#include "powers/perks/perk_rarity.h"

namespace bk {

class PerkDrawUI;
struct LevelSessionSaveData;

/// Decides when a level offers perks and which, and keeps those that the player took.
class PerkManager final : public Component, public Singleton<PerkManager> {
 public:
  using Rarity = PerkRarity;

  struct OnPerkSpawnedEventArgs {
    Perk& perk;
  };
  struct PerkSelectedEventArgs {
    Perk& perk;
  };

  static constexpr int kCardsPerDraw = 3;

  /// Whether the coming night has a draw before it that the player hasn't answered yet.
  bool CheckIfPerkSelection() const;
  /// -1 when no draw is left.
  int WavesUntilNextPerk() const;

  /// Blocks the HUD and deals the cards. An upgrade redraw is of the rarity above the one on show.
  Sequence DrawPerks(bool upgradeRedraw);
  const Rarity& DrawRarity() const { return _rarities[DrawRarityIndex()]; }
  void OnClickSelectPerk(PerkData& selected);
  /// Once a level.
  void OnClickUpgradeRedraw();

  /// From the lowest up.
  std::span<Rarity> Rarities() { return _rarities; }
  /// In the order taken.
  const std::vector<Ref<Perk>>& SpawnedPerks() const { return _spawnedPerks; }
  /// Empty unless a draw is open.
  const std::vector<Ref<PerkData>>& CurrentDrawnPerkDatas() const { return _currentDrawnPerkDatas; }
  int PlayerSelectedPerksAmount() const { return _playerSelectedPerksAmount; }
  bool UpgradeRedrawUsed() const { return _upgradeRedrawUsed; }

  /// For each perk that a selection brings, the chosen one last.
  Event<const OnPerkSpawnedEventArgs&> OnPerkSpawned;
  Event<const PerkSelectedEventArgs&> OnPerkSelected;
  /// In place of a selection, when the drawn rarity has nothing left to offer.
  Event<> OnDrawSkipped;

 private:
  int CreationOrder() const override;
  void OnCreate() override;
  void FillPoolsFromDatabase();
  void Restore(const LevelSessionSaveData& session);

  int DrawRarityIndex() const;
  /// The rarity's pool, less what is taken and what would come too late to matter.
  std::vector<Ref<PerkData>> Candidates(int rarityIndex) const;
  bool IsLastDraw() const;
  void DrawFresh(bool upgradeRedraw);
  /// A first draw remembered from another level, less what this level's last draw can't offer, refilled in kind.
  void DealRemembered(const std::vector<Ref<PerkData>>& firstDraw);
  void DrawFrom(int rarityIndex);
  /// Deals from the rarity until the draw holds so many cards or the rarity has none left to give.
  void FillFrom(int rarityIndex, int cards);
  bool CanUpgradeRedraw() const;
  Perk& Take(PerkData& data);
  void Report(const Perk& chosen) const;

  /// Keeps the authored pools and weights, which otherwise serve only the tutorial.
  bool _isTestingPerks = false;
  std::vector<Rarity> _rarities;
  /// By rarity, for when the whole database is in play.
  std::vector<float> _fullGameDrawWeights;
  Ref<PerkDrawUI> _drawUI;

  std::vector<Ref<Perk>> _spawnedPerks;
  std::vector<Ref<PerkData>> _currentDrawnPerkDatas;
  int _drawnRarityIndex = 0;
  int _playerSelectedPerksAmount = 0;
  bool _upgradeRedrawUsed = false;

  AUTHORED(PerkManager, Component, _isTestingPerks, _rarities, _fullGameDrawWeights, _drawUI)
};

}  // namespace bk
