#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/currency/currency_data.h"
#include "core/gear/gear_instance.h"
#include "core/levels/chapter_data.h"
#include "core/levels/gold_rush_data.h"
#include "core/save/level_session_save_data.h"
#include "core/state/scene_names.h"
#include "core/state/town_upgrade_data.h"
#include "engine/ui/text_style.h"

namespace bk {

class BuildingData;
class ConfirmPurchasePopupUI;
class CurrencyContainerUI;
class GearButtonUI;
class GearPopupUI;
class LootBoxData;
class MissingCoinsPopupUI;
class PerkData;
class PlayerTrainingStatData;
class RewardScreenUI;
class TimedFreeCurrencyData;
class ToastUI;
class TownUnlockData;
enum class GearButtonType;

/// The state that lasts the whole run: the databases, and what the player owns and has reached. Saves refer to the
/// entries of a database by position, so its order must not change.
class GameManager final : public Component, public Singleton<GameManager> {
 public:
  struct GearChangedEventArgs {
    /// None if the slot was empty.
    std::shared_ptr<GearInstance> oldGear;
    std::shared_ptr<GearInstance> newGear;
  };

  /// Test mode, for a level that is started directly during development.
  bool IsTesting() const { return _isTesting; }
  /// Starts the outside services, once a run. Not before the player has accepted the terms.
  void TryInitializeSDKs();
  bool SecondAnalyticsInitialized() const { return _secondAnalyticsInitialized; }

  // The campaign. The reached level is the first one not yet won.

  const std::vector<Ref<ChapterData>>& ReleasedChapters() const { return _releasedChapters; }
  int ChapterReachedIndex() const { return _chapterReachedIndex; }
  void SetChapterReachedIndex(int index) { _chapterReachedIndex = index; }
  int LevelReachedIndex() const { return _levelReachedIndex; }
  void SetLevelReachedIndex(int index) { _levelReachedIndex = index; }
  int LevelReachedHighestWaveCompleted() const { return _levelReachedHighestWaveCompleted; }
  void SetLevelReachedHighestWaveCompleted(int nights) { _levelReachedHighestWaveCompleted = nights; }
  /// False once every chapter is won.
  bool IsChapterReachedReleased() const;
  bool IsLevelTutorialCompleted() const;
  /// Both give -1 for a level of no released chapter.
  int GetChapterIndex(const ChapterLevelData& level) const;
  int GetLevelIndex(const ChapterLevelData& level) const;
  ChapterLevelData::LevelProgession GetLevelStatus(const ChapterLevelData& level) const;
  float GetTotalEnemyDifficultyIncreasePct(int chapterIndex, int levelIndex) const;
  /// The numbers count from 1.
  std::string GetChapterAndLevelDisplayText(int chapterNumber, int levelNumber) const;
  std::string GetChapterAndLevelDisplayText(const ChapterLevelData& level) const;
  GoldRushData& GetGoldRushData() const { return *_goldRushData; }

  // The level being played.

  void LoadScene(const std::string& name);
  void LoadLevelScene(BaseLevelData& level);
  /// For a level that was made at run time, which is then kept alive while it is selected.
  void LoadLevelScene(std::shared_ptr<BaseLevelData> level);
  /// The interrupted level that is being resumed.
  bool HasLoadedLevelSession() const { return _loadedLevelSession.has_value(); }
  const std::optional<LevelSessionSaveData>& LoadedLevelSession() const { return _loadedLevelSession; }
  void SetLoadedLevelSession(std::optional<LevelSessionSaveData> session) { _loadedLevelSession = std::move(session); }
  const std::vector<Ref<BuildingData>>& BuildingDataDB() const { return _buildingDataDB; }
  const std::vector<Ref<PerkData>>& PerkDB() const { return _perkDB; }

  // Currencies.

  const std::vector<Ref<CurrencyData>>& Currencies() const { return _currencies; }
  CurrencyData& GetCurrencyData(CurrencyType type) const { return *_currencies.at(static_cast<std::size_t>(type)); }
  CurrencyData& Coins() const { return GetCurrencyData(CurrencyType::Coin); }
  /// Whether levels pay it twice over.
  static bool IsCurrency2x(CurrencyType type) { return type == CurrencyType::Coin || type == CurrencyType::Amber; }
  /// Coins on offer grow with the reached chapter, and so does what an amber is worth.
  int CalculateScaledCoins(int baseCoins) const;
  int CalculateAmberPrice(int coins) const;
  /// Such as "9999", "12.3K" and "1.05M", rounded down.
  static std::string GetDisplayAmount(double amount);
  /// "available/price", with a colour tag that tells whether it is enough.
  std::string GetDisplayPrice(double available, double price) const;
  const std::vector<Ref<LootBoxData>>& LootBoxDB() const { return _lootBoxDB; }
  const std::vector<Ref<TimedFreeCurrencyData>>& TimedFreeCurrencyDataDB() const { return _timedFreeCurrencyDataDB; }

  // Gear.

  const std::vector<Ref<GearData>>& GearDataDB() const { return _gearDataDB; }
  const std::vector<Ref<TierData>>& TierDatas() const { return _tierDatas; }
  /// Tiers count from 1.
  const TierData& GetTierData(int tier) const;
  const std::map<GearType, Picture>& GearTypeIcons() const { return _gearTypeIcons; }
  /// In the order gained.
  GearList& OwnedGear() { return _ownedGear; }
  const GearList& OwnedGear() const { return _ownedGear; }
  const std::map<GearType, std::shared_ptr<GearInstance>>& EquippedGear() const { return _equippedGear; }
  std::shared_ptr<GearInstance> GetEquippedGear(GearType slot) const;
  bool IsGearEquipped(const GearInstance& gear) const;
  /// Saves the game if it takes another item's place.
  void EquipGear(std::shared_ptr<GearInstance> gear);
  const GearData& GetDefaultGear(GearType slot) const;
  /// Gives the player the default item for each empty slot.
  void TryEquipDefaultGear();
  /// Empties the inventory and the slots, for a save to fill them.
  void ClearGear();
  /// Equipped items first, then the higher tiers. Category 0 is all gear; any other is the slot of value category - 1.
  GearList GetSortedGearData(GearList gear, int category) const;

  // The hero's stats: training plus two items each.

  float CalculateTotalMeleeDamage() const;
  float CalculateTotalRangedDamage() const;
  float CalculateTotalHealth() const;
  PlayerTrainingStatData& PlayerTrainingMeleeDamage() const { return *_playerTrainingMeleeDamage; }
  PlayerTrainingStatData& PlayerTrainingHealth() const { return *_playerTrainingHealth; }
  PlayerTrainingStatData& PlayerTrainingRangedDamage() const { return *_playerTrainingRangedDamage; }
  /// Health, melee damage and ranged damage.
  std::array<PlayerTrainingStatData*, 3> PlayerTrainingStats() const;
  const std::vector<int>& PlayerTrainingUpgradePrices() const { return _playerTrainingUpgradePrices; }
  bool CanUpgradePlayerTrainingStat() const;

  // The town.

  TownUpgradeData& MeleeTroopsUpgradeData() const { return *_meleeTroopsUpgradeData; }
  TownUpgradeData& RangedTroopsUpgradeData() const { return *_rangedTroopsUpgradeData; }
  TownUpgradeData& TowerUpgradeData() const { return *_towerUpgradeData; }
  TownUpgradeData& TownHallUpgradeData() const { return *_townHallUpgradeData; }
  TownUpgradeData& WallUpgradeData() const { return *_wallUpgradeData; }
  TownUpgradeData& EconomyUpgradeData() const { return *_economyUpgradeData; }
  /// Those six, in the order of `TownUpgradeType`.
  const std::vector<Ref<TownUpgradeData>>& TownUpgradeDataDB() const { return _townUpgradeDataDB; }
  const std::vector<int>& TownUpgradePrices() const { return _townUpgradePrices; }
  const std::vector<float>& TownUpgradePctDB() const { return _townUpgradePctDB; }
  int TotalTownUpgradesMade() const;
  const std::vector<Ref<TownUnlockData>>& TownUnlockDataDB() const { return _townUnlockDataDB; }

  // What is shown above every scene.

  Entity& FullScreenContainerTransform() const { return *_fullScreenContainerTransform; }
  void SpawnToast(const LocalizedString& message, const TextArguments& arguments = {}) const;
  void SpawnToastDebug(std::string message) const;
  /// The caller sets these three up.
  RewardScreenUI& SpawnRewardScreen() const;
  ConfirmPurchasePopupUI& SpawnConfirmPurchasePopup() const;
  MissingCoinsPopupUI& SpawnMissingCoinsPopup() const;
  /// It takes the place of the one that is open.
  GearPopupUI& SpawnGearPopup(std::shared_ptr<GearInstance> gear, GearButtonType type);
  GearPopupUI* SpawnedGearPopup() const { return _spawnedGearPopup; }
  const Template<GearButtonUI>& GearButtonPrefab() const { return _gearButtonPrefab; }
  Entity& CloudSaveFoundPopup() const { return *_cloudSaveFoundPopup; }
  void OnClickLoadCloudSave();
  const Template<CurrencyContainerUI>& CurrencyContainerPrefab() const { return _currencyContainerPrefab; }
  const TextStyle& DefaultFontMaterial() const { return _defaultFontMaterial; }
  const LocalizedString& NotEnoughCoinsLocalizedString() const { return _notEnoughCoinsLocalizedString; }
  const LocalizedString& NotEnoughAmberLocalizedString() const { return _notEnoughAmberLocalizedString; }
  const LocalizedString& SomethingWentWrongLocalizedString() const { return _somethingWentWrongLocalizedString; }

  Event<const GearChangedEventArgs&> OnGearChanged;

  /// The level being played, or about to be.
  Ref<BaseLevelData> SelectedLevel;
  /// The play time that the main save held when it was loaded.
  TimeSpan LoadedTotalPlayTime{};
  /// The perks of a level's first draw, kept so that a restart offers the same ones.
  std::vector<Ref<PerkData>> FirstDrawPerkDatas;
  /// The chapter that the main menu shows; at -1 it shows the reached one.
  int SelectedChapterIndex = -1;
  bool WonChapterLevelFirstTime = false;

 private:
  void OnCreate() override;

  void LoadTables();
  float CalculateTotal(const PlayerTrainingStatData& training, GearType first, GearType second) const;

  bool _isTesting = false;
  std::vector<Ref<ChapterData>> _releasedChapters;
  Ref<GoldRushData> _goldRushData;
  std::vector<Ref<CurrencyData>> _currencies;
  std::vector<Ref<GearData>> _gearDataDB;
  std::vector<Ref<TierData>> _tierDatas;
  std::map<GearType, Picture> _gearTypeIcons;
  GearInstance _defaultEquippedMeleeWeapon;
  GearInstance _defaultEquippedRangedWeapon;
  GearInstance _defaultEquippedMount;
  GearInstance _defaultEquippedHero;
  GearInstance _defaultEquippedRing;
  GearInstance _defaultEquippedArtefact;
  std::vector<Ref<BuildingData>> _buildingDataDB;
  std::vector<Ref<PerkData>> _perkDB;
  std::vector<Ref<TownUnlockData>> _townUnlockDataDB;
  std::vector<Ref<LootBoxData>> _lootBoxDB;
  std::vector<Ref<TimedFreeCurrencyData>> _timedFreeCurrencyDataDB;
  Ref<TownUpgradeData> _meleeTroopsUpgradeData;
  Ref<TownUpgradeData> _rangedTroopsUpgradeData;
  Ref<TownUpgradeData> _towerUpgradeData;
  Ref<TownUpgradeData> _townHallUpgradeData;
  Ref<TownUpgradeData> _wallUpgradeData;
  Ref<TownUpgradeData> _economyUpgradeData;
  Ref<PlayerTrainingStatData> _playerTrainingMeleeDamage;
  Ref<PlayerTrainingStatData> _playerTrainingHealth;
  Ref<PlayerTrainingStatData> _playerTrainingRangedDamage;

  Ref<Entity> _fullScreenContainerTransform;
  Ref<Entity> _cloudSaveFoundPopup;
  Template<CurrencyContainerUI> _currencyContainerPrefab;
  Template<RewardScreenUI> _rewardScreen;
  Template<ToastUI> _toastPrefab;
  Template<GearButtonUI> _gearButtonPrefab;
  Template<GearPopupUI> _gearPopupPrefab;
  Template<ConfirmPurchasePopupUI> _confirmPurchasePopupPrefab;
  Template<MissingCoinsPopupUI> _missingCoinsPopupPrefab;
  TextStyle _defaultFontMaterial;
  Color _canAffordColor;
  Color _cantAffordColor;
  LocalizedString _chapterAndLevelLocalizedString;
  LocalizedString _notEnoughCoinsLocalizedString;
  LocalizedString _notEnoughAmberLocalizedString;
  LocalizedString _somethingWentWrongLocalizedString;

  int _chapterReachedIndex = 0;
  int _levelReachedIndex = 0;
  int _levelReachedHighestWaveCompleted = 0;
  GearList _ownedGear;
  std::map<GearType, std::shared_ptr<GearInstance>> _equippedGear;
  std::vector<Ref<TownUpgradeData>> _townUpgradeDataDB;
  std::vector<int> _townUpgradePrices;
  std::vector<float> _townUpgradePctDB;
  std::vector<int> _playerTrainingUpgradePrices;
  std::shared_ptr<BaseLevelData> _runTimeLevel;
  std::optional<LevelSessionSaveData> _loadedLevelSession;
  Ref<GearPopupUI> _spawnedGearPopup;
  bool _isSDKsInitialized = false;
  bool _secondAnalyticsInitialized = false;

  AUTHORED(GameManager, Component, _isTesting, _releasedChapters, _goldRushData, _currencies, _gearDataDB, _tierDatas,
           _gearTypeIcons, _defaultEquippedMeleeWeapon, _defaultEquippedRangedWeapon, _defaultEquippedMount,
           _defaultEquippedHero, _defaultEquippedRing, _defaultEquippedArtefact, _buildingDataDB, _perkDB,
           _townUnlockDataDB, _lootBoxDB, _timedFreeCurrencyDataDB, _meleeTroopsUpgradeData, _rangedTroopsUpgradeData,
           _towerUpgradeData, _townHallUpgradeData, _wallUpgradeData, _economyUpgradeData, _playerTrainingMeleeDamage,
           _playerTrainingHealth, _playerTrainingRangedDamage, _fullScreenContainerTransform, _cloudSaveFoundPopup,
           _currencyContainerPrefab, _rewardScreen, _toastPrefab, _gearButtonPrefab, _gearPopupPrefab,
           _confirmPurchasePopupPrefab, _missingCoinsPopupPrefab, _defaultFontMaterial, _canAffordColor,
           _cantAffordColor, _chapterAndLevelLocalizedString, _notEnoughCoinsLocalizedString,
           _notEnoughAmberLocalizedString, _somethingWentWrongLocalizedString)
};

}  // namespace bk
