/*
 * Declares the reports that the game can make, grouped by Gold Rush levels, chapter levels and
 * amber spending. Each is a const call that changes nothing in this component, and what it sends
 * comes from its arguments, except that the amber reports look up the player's current chapter
 * themselves.
 */
#pragma once

#include <string_view>

#include "core/gear/gear_instance.h"
#include "engine/scene/component.h"

namespace bk {

// These types appear here by reference only, so naming them is enough. GearType is passed by value
// and needs its definition.
class LootBoxData;
class PlayerTrainingStatData;
class TownUpgradeData;

/// One call for each moment that the game reports. They take indexes; the events count from 1.
class AnalyticsManager final : public Component, public Singleton<AnalyticsManager> {
 public:
  // Called from GameManager::TryInitializeSDKs, which lets it through once.
  void Initialize();

  void GoldRushLevelCompleted(int levelIndex, int seconds) const;
  void GoldRushLevelLost(int levelIndex, int waveIndex) const;
  void GoldRushLevelCompletedGearTypeEquippedTier(int levelIndex, GearType slot, const GearInstance& gear) const;
  void GoldRushLevelCompletedPlayerTrainingLevel(int levelIndex, const PlayerTrainingStatData& stat) const;
  void GoldRushLevelCompletedTownUpgradeLevel(int levelIndex, const TownUpgradeData& upgrade) const;

  void LevelCompletedFirstTime(int chapterIndex, int levelIndex, int seconds) const;
  void LevelLostBeforeFirstCompletion(int chapterIndex, int levelIndex, int waveIndex) const;
  void BloodTrialCompletedFirstTime(int chapterIndex, int levelIndex, std::string_view trialName) const;
  void PerkSelected(std::string_view rarityName, std::string_view perkName) const;
  void LevelCompletedFirstTimeGearEquipped(int chapterIndex, const GearInstance& gear) const;
  // To be called once for each slot to be reported.
  void LevelCompletedFirstTimeGearTypeEquippedTier(int chapterIndex, int levelIndex, GearType slot,
                                                   const GearInstance& gear) const;
  void LevelCompletedFirstTimePlayerTrainingLevel(int chapterIndex, int levelIndex,
                                                  const PlayerTrainingStatData& stat) const;
  void LevelCompletedFirstTimeTownUpgradeLevel(int chapterIndex, int levelIndex, const TownUpgradeData& upgrade) const;

  void ChestBoughtWithAmber(const LootBoxData& chest) const;
  // `option` goes into the event unchanged.
  void AmberConvertedToCoins(int option) const;
  void UpgradeBoughtWithAmber(int amberSpent) const;
  /// The reached chapter's number, or the last one's once all are won.
  int GetCurrentChapterNumber() const;

 private:
  void OnCreate() override { ClaimInstance(); }

  AUTHORED(AnalyticsManager, Component)
};

}  // namespace bk
