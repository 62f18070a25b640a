/*
 * Describes one kind of chest by authored values, plus one running value, the count of opens left
 * until the pity tier is certain. That count starts full on loading, is replaced by the saved one
 * in Populate, and moves on in DrawGear.
 */
#pragma once

#include "core/currency/currency_amount.h"
#include "core/gear/gear_instance.h"
#include "core/levels/level_gate.h"
#include "core/services/ad_manager.h"
#include "meta/shop/timed_claim_data.h"

namespace bk {

/// A kind of chest: what it costs, and the gear that it can hold.
class LootBoxData final : public TimedClaimData {
 public:
  struct LootTier {
    int tier = 1;
    // Relative to the other weights, which need not add up to 100.
    float drawWeight = 0;

    AUTHORED_RECORD(LootTier, tier, drawWeight)
  };

  std::string DisplayLootBoxName() const;
  const std::string& AnalyticsName() const { return _analyticsName; }
  AdManager::Placement AdPlacement() const { return _adPlacement; }

  const CurrencyAmount& KeyPrice() const { return _keyPrice; }
  int AmberPrice() const { return _amberPrice; }
  bool CanAffordKeyPrice() const;
  bool CanAffordAmberPrice() const;
  bool IsLocked() const { return _gate.IsLocked(); }
  int CompleteLevelToUnlock() const { return _gate.completeLevelToUnlock; }

  const std::vector<LootTier>& LootTiers() const { return _lootTiers; }
  // A weight of 1 in a total of 4 gives 25. The total must be above 0. The pity drop is not
  // counted in.
  float GetDrawChancePct(float drawWeight) const { return drawWeight / TotalWeight() * 100; }
  const LootTier& DrawLootTier() const;
  /// A new item, not yet owned. Moves the pity counter on.
  std::shared_ptr<GearInstance> DrawGear();
  /// Whether a run of opens without the pity tier ends with it for certain.
  bool HasPityDrop() const { return _hasPityDrop; }
  int PityDropTier() const { return _pityDropTier; }
  // At 1, the next open is certain to give the pity tier, if the chest has a pity drop.
  int OpensLeftUntilPityDrop() const { return _opensLeftUntilPityDrop; }

  const Picture& ChestShineOverlay() const { return _chestShineOverlay; }
  /// The first is the chest's icon.
  const std::vector<Picture>& OpenAnimationFrames() const { return _openAnimationFrames; }
  float OpenAnimationFps() const { return _openAnimationFps; }
  int ShowGearFrameIndex() const { return _showGearFrameIndex; }

  // A saved count of 0 or less starts a full run instead.
  void Populate(const LootBoxSaveData& saved);

 private:
  // Without this the count would stay at 0, and the very first open would already be due.
  void OnLoaded() override { RestartPityRun(); }

  void RestartPityRun() { _opensLeftUntilPityDrop = _opensRequiredForPityDrop; }
  float TotalWeight() const;

  std::vector<LootTier> _lootTiers;
  LocalizedString _lootBoxNameLocalizedString;
  AdManager::Placement _adPlacement{};
  int _amberPrice = 0;
  CurrencyAmount _keyPrice;
  LevelGate _gate;
  bool _hasPityDrop = false;
  int _pityDropTier = 0;
  // With 1, every open of a chest with a pity drop gives the pity tier.
  int _opensRequiredForPityDrop = 0;
  std::string _analyticsName;
  Picture _chestShineOverlay;
  std::vector<Picture> _openAnimationFrames;
  float _openAnimationFps = 12.5F;
  // Counted from 0, so this is the fifth frame, due after about 0.32 seconds at 12.5 frames per
  // second.
  int _showGearFrameIndex = 4;

  int _opensLeftUntilPityDrop = 0;

  AUTHORED(LootBoxData, TimedClaimData, _lootTiers, _lootBoxNameLocalizedString, _adPlacement, _amberPrice, _keyPrice,
           _gate, _hasPityDrop, _pityDropTier, _opensRequiredForPityDrop, _analyticsName, _chestShineOverlay,
           _openAnimationFrames, _openAnimationFps, _showGearFrameIndex)
};

}  // namespace bk
