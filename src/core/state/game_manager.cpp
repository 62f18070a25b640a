/*
 * Holds the state that outlives a single scene: campaign progress, gear, upgrades, the selected
 * level and the popups shown over everything. Creation loads the tables and fills empty gear slots
 * with defaults; a loaded save then replaces what it covers. Progress is a pair of chapter and
 * level indexes, from which level status, coin scaling and tutorial state are worked out on
 * demand. Gear is shared between the owned list and the equipped slots, and is told apart by
 * object, not by kind.
 */
#include "core/state/game_manager.h"

#include "combat/buildings/building_data.h"
#include "core/save/save_manager.h"
#include "core/services/ad_manager.h"
#include "core/services/analytics_manager.h"
#include "core/state/csv_table.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "core/widgets/currency_container_ui.h"
#include "core/widgets/reward_screen_ui.h"
#include "core/widgets/toast_ui.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/text/number_text.h"
#include "level/level_manager.h"
#include "meta/gear/gear_button_ui.h"
#include "meta/gear/gear_popup_ui.h"
#include "meta/shop/confirm_purchase_popup_ui.h"
#include "meta/shop/loot_box_data.h"
#include "meta/shop/missing_coins_popup_ui.h"
#include "meta/shop/timed_free_currency_data.h"
#include "meta/town/town_unlock_data.h"
#include "meta/training/player_training_stat_data.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"
#include "online/online_manager.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "powers/perks/perk_data.h"

namespace bk {

REGISTER_TYPE(GameManager, OnClickLoadCloudSave)

void GameManager::OnCreate() {
  // An instance that can't claim the place stops here, before it loads or equips anything.
  if (!ClaimInstance()) return;
  LoadTables();
  _townUpgradeDataDB = {_meleeTroopsUpgradeData, _rangedTroopsUpgradeData, _towerUpgradeData,
                        _townHallUpgradeData,    _wallUpgradeData,         _economyUpgradeData};
  TryEquipDefaultGear();
  if (platform::Window* window = platform::Platform::Current().GetWindow()) window->KeepScreenAwake();
}

// A table that can't be loaded becomes an empty list, so start-up goes on after the logged error.
void GameManager::LoadTables() {
  const auto floats = [](const char* path) { return LoadFloatListFromCsv(path).value_or(std::vector<float>()); };
  const auto integers = [](const char* path) { return LoadIntListFromCsv(path).value_or(std::vector<int>()); };
  _townUpgradePctDB = floats("TownUpgrades/TownUpgradePctDB");
  _townUpgradePrices = integers("TownUpgrades/TownUpgradePrices");
  _playerTrainingUpgradePrices = integers("StatUpgrades/StatUpgradePrices");
  _playerTrainingMeleeDamage->SetupStatsDB(floats("StatUpgrades/MeleeDamageStats"));
  _playerTrainingHealth->SetupStatsDB(floats("StatUpgrades/HealthStats"));
  _playerTrainingRangedDamage->SetupStatsDB(floats("StatUpgrades/RangedDamageStats"));
}

void GameManager::TryInitializeSDKs() {
  // The flag is set before the work starts, so a second call returns at once, even while the first
  // one's callbacks are pending.
  if (std::exchange(_isSDKsInitialized, true)) return;
  auto& platform = platform::Platform::Current();
  platform.GetAttribution().Initialize();
  AnalyticsManager::Instance().Initialize();
  AdManager::Instance().Initialize();
  OnlineManager::Instance().Initialize();
  // The answer may come later, so the flag is raised only then, and only if this object still
  // exists.
  platform.GetSecondAnalytics().CheckDependencies([self = Ref(*this)](platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available) {
      Log::Error("Could not resolve the second analytics service's dependencies: {}", EnumName(status));
    } else if (self) {
      self->_secondAnalyticsInitialized = true;
    }
  });
}

// The campaign.

bool GameManager::IsChapterReachedReleased() const { return _chapterReachedIndex < CountOf(_releasedChapters); }

// Any progress past the very first level counts as having done the tutorial, and so does test
// mode.
bool GameManager::IsLevelTutorialCompleted() const {
  return _isTesting || _chapterReachedIndex != 0 || _levelReachedIndex != 0;
}

// Finds the level by its address, so a copy of a level isn't found. Gives -1 if no released
// chapter lists it.
int GameManager::GetChapterIndex(const ChapterLevelData& level) const {
  for (int i = 0; i < CountOf(_releasedChapters); ++i) {
    if (IndexOf(_releasedChapters[i]->Levels(), &level) >= 0) return i;
  }
  return -1;
}

int GameManager::GetLevelIndex(const ChapterLevelData& level) const {
  const int chapter = GetChapterIndex(level);
  return chapter < 0 ? -1 : IndexOf(_releasedChapters[chapter]->Levels(), &level);
}

// Pairs compare by chapter first and by level second. With (1, 2) reached, (0, 9) is Completed,
// (1, 2) is Reached and (1, 3) is Locked.
ChapterLevelData::LevelProgession GameManager::GetLevelStatus(const ChapterLevelData& level) const {
  using enum ChapterLevelData::LevelProgession;
  const std::pair place(GetChapterIndex(level), GetLevelIndex(level));
  const std::pair reached(_chapterReachedIndex, _levelReachedIndex);
  if (place == reached) return Reached;
  return place < reached ? Completed : Locked;
}

// Every level up to and including this one adds its own chapter's percentage; one step of the
// first chapter is then taken off, so the very first level gets 0. With 5 levels at 10 and then a
// chapter at 20, indexes (1, 1) give 50 + 40 - 10 = 80. Needs at least one released chapter.
float GameManager::GetTotalEnemyDifficultyIncreasePct(int chapterIndex, int levelIndex) const {
  float total = 0;
  for (int i = 0; i <= chapterIndex; ++i) {
    const ChapterData& chapter = *_releasedChapters.at(i);
    const int steps = i < chapterIndex ? CountOf(chapter.Levels()) : levelIndex + 1;
    total += chapter.EnemyDifficultyIncreasePct() * static_cast<float>(steps);
  }
  return total - _releasedChapters.front()->EnemyDifficultyIncreasePct();
}

std::string GameManager::GetChapterAndLevelDisplayText(int chapterNumber, int levelNumber) const {
  return MyUtilities::GetLocalizedStringSafe(_chapterAndLevelLocalizedString,
                                             {{"chapterNumber", chapterNumber}, {"levelNumber", levelNumber}});
}

std::string GameManager::GetChapterAndLevelDisplayText(const ChapterLevelData& level) const {
  return GetChapterAndLevelDisplayText(GetChapterIndex(level) + 1, GetLevelIndex(level) + 1);
}

void GameManager::LoadScene(const std::string& name) { Scenes::Load(name); }

// The selection is set before the load is requested, so the new scene finds it in place.
void GameManager::LoadLevelScene(BaseLevelData& level) {
  WonChapterLevelFirstTime = false;
  SelectedLevel = level;
  LoadScene(level.ScenePath());
}

// The other overload takes a plain reference, so the level is kept alive here until the next call
// of this kind replaces it. The pointer must not be null.
void GameManager::LoadLevelScene(std::shared_ptr<BaseLevelData> level) {
  _runTimeLevel = std::move(level);
  LoadLevelScene(*_runTimeLevel);
}

// Currencies.

int GameManager::CalculateScaledCoins(int baseCoins) const {
  // Coins grow with the chapter reached: 100 at index 2 gives 300. Saturating sums hold the result
  // at the limit of int where plain ones would overflow.
  return SaturatingProduct(baseCoins, SaturatingSum(_chapterReachedIndex, 1));
}

// At chapter index 2 one amber stands for 15 coins, so 100 coins cost 6; the division drops the
// remainder.
int GameManager::CalculateAmberPrice(int coins) const {
  constexpr int kCoinsPerAmber = 5;
  return coins / CalculateScaledCoins(kCoinsPerAmber);
}

std::string GameManager::GetDisplayAmount(double amount) {
  // One division before rounding down: a second operation could land just below a whole number, and lose a digit.
  if (amount >= 1'000'000) return RoundedText(std::floor(amount / 10'000) / 100, 2) + "M";
  if (amount >= 10'000) return RoundedText(std::floor(amount / 100) / 10, 1) + "K";
  return NumberText(amount);
}

// The colour follows the exact amounts, not the shown ones: 12,340 against a price of 12,390 reads
// 12.3K on both sides, yet takes the colour for too little. Only the available amount is coloured.
std::string GameManager::GetDisplayPrice(double available, double price) const {
  const Color color = available >= price ? _canAffordColor : _cantAffordColor;
  return fmt::format("<color=#{}>{}</color>/{}", color.ToHexRgb(), GetDisplayAmount(available),
                     GetDisplayAmount(price));
}

// Gear.

const TierData& GameManager::GetTierData(int tier) const { return *EntryForLevel(_tierDatas, tier); }

// Uses find because indexing the map would add an empty entry for the slot.
std::shared_ptr<GearInstance> GameManager::GetEquippedGear(GearType slot) const {
  const auto found = _equippedGear.find(slot);
  return found == _equippedGear.end() ? nullptr : found->second;
}

// Compares objects, so a second piece of the same kind doesn't count as equipped.
bool GameManager::IsGearEquipped(const GearInstance& gear) const {
  return GetEquippedGear(gear.GetGearData().Type()).get() == &gear;
}

// The slot already holds the new gear when the event is raised. Filling an empty slot doesn't
// save, which lets the defaults go in quietly; only a replacement does. The gear isn't added to
// the owned list here, so that is up to the caller.
void GameManager::EquipGear(std::shared_ptr<GearInstance> gear) {
  const std::shared_ptr<GearInstance> old = std::exchange(_equippedGear[gear->GetGearData().Type()], gear);
  OnGearChanged.Raise({old, std::move(gear)});
  if (old) SaveManager::Instance().Save();
}

const GearData& GameManager::GetDefaultGear(GearType slot) const {
  // The order must match the values of GearType, since the slot is used as the position.
  const std::array bySlot{&_defaultEquippedMeleeWeapon, &_defaultEquippedRangedWeapon, &_defaultEquippedRing,
                          &_defaultEquippedArtefact,    &_defaultEquippedMount,        &_defaultEquippedHero};
  return bySlot.at(static_cast<std::size_t>(slot))->GetGearData();
}

// Only empty slots are filled, so repeated calls add nothing. Each default is copied, and the copy
// is both owned and equipped, so changes to it in play leave the authored one alone.
void GameManager::TryEquipDefaultGear() {
  for (const GearInstance* standard :
       {&_defaultEquippedMeleeWeapon, &_defaultEquippedRangedWeapon, &_defaultEquippedMount, &_defaultEquippedHero,
        &_defaultEquippedRing, &_defaultEquippedArtefact}) {
    if (GetEquippedGear(standard->GetGearData().Type())) continue;
    EquipGear(_ownedGear.emplace_back(std::make_shared<GearInstance>(*standard)));
  }
}

// Both must go, since either one would keep shared gear alive. No event is raised, and every slot
// stays empty until it is filled again.
void GameManager::ClearGear() {
  _ownedGear.clear();
  _equippedGear.clear();
}

// A category of 0 keeps everything; higher ones are slots shifted by one, so 1 keeps the GearType
// of value 0. The list comes by value, so the caller's own order stays.
GearList GameManager::GetSortedGearData(GearList gear, int category) const {
  if (category > 0) {
    const auto slot = static_cast<GearType>(category - 1);
    std::erase_if(gear, [slot](const auto& item) { return item->GetGearData().Type() != slot; });
  }
  std::ranges::stable_sort(gear, {}, [this](const auto& item) {
    const GearData& data = item->GetGearData();
    // Equipped gear comes first, because false sorts before true; the negated tier then puts
    // higher tiers ahead. Slot and id settle the rest.
    return std::tuple(!IsGearEquipped(*item), -item->CurrentTier(), data.Type(), data.InstanceId());
  });
  return gear;
}

// The hero's stats and the town.

float GameManager::CalculateTotalMeleeDamage() const {
  return CalculateTotal(*_playerTrainingMeleeDamage, GearType::MeleeWeapon, GearType::Ring);
}

float GameManager::CalculateTotalRangedDamage() const {
  return CalculateTotal(*_playerTrainingRangedDamage, GearType::RangedWeapon, GearType::Artefact);
}

float GameManager::CalculateTotalHealth() const {
  return CalculateTotal(*_playerTrainingHealth, GearType::Mount, GearType::Hero);
}

// Adds the trained stat and the base stats of two slots: 50 with gear of 10 and an empty slot
// gives 60. In test mode with a level running, both training and gear come from that level's test
// data, with no falling back on the player's own.
float GameManager::CalculateTotal(const PlayerTrainingStatData& training, GearType first, GearType second) const {
  const LevelManager* testLevel = _isTesting ? LevelManager::TryInstance() : nullptr;
  float total =
      training.GetStatAtLevel(testLevel ? testLevel->LevelTestData().PlayerTrainingLevel() : training.Level());
  for (const GearType slot : {first, second}) {
    const auto gear = testLevel ? testLevel->LevelTestData().GearIn(slot) : GetEquippedGear(slot);
    if (gear) total += gear->BaseStat();
  }
  return total;
}

std::array<PlayerTrainingStatData*, 3> GameManager::PlayerTrainingStats() const {
  return {_playerTrainingHealth, _playerTrainingMeleeDamage, _playerTrainingRangedDamage};
}

bool GameManager::CanUpgradePlayerTrainingStat() const {
  return std::ranges::any_of(PlayerTrainingStats(), &PlayerTrainingStatData::CanUpgrade);
}

// Upgrades start at level 1, which counts as none made: levels 3, 2 and four times 1 give 3.
int GameManager::TotalTownUpgradesMade() const {
  int total = 0;
  for (const auto& upgrade : _townUpgradeDataDB) total += upgrade->CurrentLevel() - 1;
  return total;
}

// What is shown above every scene.

void GameManager::SpawnToast(const LocalizedString& message, const TextArguments& arguments) const {
  SpawnToastDebug(MyUtilities::GetLocalizedStringSafe(message, arguments));
}

// Shows the message as it is, without looking up a translation.
void GameManager::SpawnToastDebug(std::string message) const {
  _toastPrefab.SpawnUnder(*_fullScreenContainerTransform).Setup(std::move(message));
}

RewardScreenUI& GameManager::SpawnRewardScreen() const {
  return _rewardScreen.SpawnUnder(*_fullScreenContainerTransform);
}

ConfirmPurchasePopupUI& GameManager::SpawnConfirmPurchasePopup() const {
  return _confirmPurchasePopupPrefab.SpawnUnder(*_fullScreenContainerTransform);
}

MissingCoinsPopupUI& GameManager::SpawnMissingCoinsPopup() const {
  return _missingCoinsPopupPrefab.SpawnUnder(*_fullScreenContainerTransform);
}

// At most one gear popup is open, so the earlier one is destroyed first. While the main menu
// tutorial runs, the new one goes under its dark image and not in the usual container.
GearPopupUI& GameManager::SpawnGearPopup(std::shared_ptr<GearInstance> gear, GearButtonType type) {
  if (_spawnedGearPopup) _spawnedGearPopup->GetEntity().Destroy();
  const auto* tutorial = MainMenuTutorialCanvasUI::Running();
  _spawnedGearPopup = _gearPopupPrefab.SpawnUnder(tutorial ? tutorial->DarkImage() : *_fullScreenContainerTransform);
  _spawnedGearPopup->Setup(std::move(gear), type);
  return *_spawnedGearPopup;
}

// After a cloud copy is adopted, saving stays blocked until the boot scene has loaded the file
// again; this starts that restart.
void GameManager::OnClickLoadCloudSave() {
  LoadScene(kBootScene);
  _cloudSaveFoundPopup->Hide();
}

}  // namespace bk
