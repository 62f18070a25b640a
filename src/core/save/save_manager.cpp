#include "core/save/save_manager.h"

#include "core/save/level_session.h"
#include "core/save/progress.h"
#include "core/save/save_json.h"
#include "core/services/google_play_games_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace bk {
namespace {

constexpr std::chrono::seconds kAmendedCopyLead{1};

}  // namespace

REGISTER_TYPE(SaveManager)

void SaveManager::OnCreate() {
  if (!ClaimInstance()) return;
  const std::filesystem::path& folder = platform::Platform::Current().DataDirectory();
  _saveFile = SaveFile(folder / kSaveKey);
  _levelSessionSavePath = folder / kLevelSessionKey;
}

void SaveManager::Save() {
  if (IsSaveBlocked) return;
  _saveJson = GetSaveJson();
  _saveFile.Replace(_saveJson);
  Upload();
  Log::Info("SAVING");
}

void SaveManager::PayAndSave(std::span<const CurrencyAmount> rewards) {
  for (const CurrencyAmount& reward : rewards) {
    GameManager::Instance().GetCurrencyData(reward.GetCurrencyType()).Add(reward.Amount());
  }
  if (IsSaveBlocked) return AddToSaveFile(rewards);
  Save();
  if (!_cloudSaveLoaded) _paidBeforeMerge.insert(_paidBeforeMerge.end(), rewards.begin(), rewards.end());
}

void SaveManager::AddToSaveFile(std::span<const CurrencyAmount> rewards) {
  if (rewards.empty()) return;
  const std::string text = _saveFile.Read();
  std::optional<SaveData> data = ParseSaveData(text);
  if (!data) return;
  for (const CurrencyAmount& reward : rewards) {
    // A currency that the file doesn't list keeps its amount through the restart.
    const int index = static_cast<int>(reward.GetCurrencyType());
    if (!HasIndex(data->currencies, index)) continue;
    int& amount = data->currencies[index].amount;
    amount = SaturatingSum(amount, reward.Amount());
  }
  // The copy is a second ahead of the one that it amends, so that a device that holds that one takes it by the longer
  // play time as ever. No more than that: what was played here since the load is in progress that the copy replaced,
  // and counting it would let the copy outrun one that another device has played on since.
  data->totalPlaytime += kAmendedCopyLead;
  std::string amended = ToJson(*data, {.json = text});
  if (!_saveFile.Replace(amended)) return;
  _saveJson = std::move(amended);
  Upload();
}

std::string SaveManager::GetSaveJson() const {
  const TimeSpan playTime = GameManager::Instance().LoadedTotalPlayTime + SpanOfSeconds(Time::RealNow() - _loadedAt);
  return ToJson(CaptureProgress(playTime), {.json = _loadedJson, .gearRecords = GearLineage(_loadedGear)});
}

void SaveManager::LoadLocalSave() {
  _loadedJson.clear();
  _loadedGear.clear();
  if (!_saveFile.Exists()) {
    Log::Info("Cannot load file at {}. File does not exist", _saveFile.Path().string());
  } else if (std::string json = _saveFile.Read(); auto data = ParseSaveData(json)) {
    PopulateData(std::move(*data), std::move(json));
  } else {
    Log::Error("SaveData is null, cannot populate data");
    _saveFile.Preserve();
  }
  OnLoadFinished.Raise();
}

void SaveManager::PopulateData(SaveData data, std::string json) {
  if (!FitToContent(data)) {
    Log::Warning("The save holds values out of range; keeping a copy of it as it is");
    _saveFile.Preserve();
  }
  // Equipping gear asks for a save, which would be of a half-loaded game.
  const bool wasBlocked = std::exchange(IsSaveBlocked, true);
  _loadedGear = ApplyProgress(data);
  _loadedJson = std::move(json);
  IsSaveBlocked = wasBlocked;
  _loadedAt = Time::RealNow();
}

void SaveManager::SyncLocalAndOnlineSave(const std::string& cloudJson) {
  _cloudSaveLoaded = true;
  std::string localJson = _saveFile.Read();
  const std::optional<SaveData> cloud = ParseSaveData(cloudJson);
  const std::optional<SaveData> local = ParseSaveData(localJson);
  if (!local) _saveFile.Preserve();

  if (cloud && (!local || cloud->totalPlaytime > local->totalPlaytime)) {
    AdoptCloudSave(cloudJson);
  } else if (local && (!cloud || local->totalPlaytime > cloud->totalPlaytime)) {
    _saveJson = std::move(localJson);
    Upload();
  }
  if (!_cloudSaveIsAhead) _paidBeforeMerge.clear();
}

void SaveManager::AdoptCloudSave(const std::string& cloudJson) {
  _cloudSaveIsAhead = !_saveFile.Replace(cloudJson);
  if (_cloudSaveIsAhead) return;
  IsSaveBlocked = true;
  // An upload that is already under way must not put this run's state back.
  _saveJson.clear();
  AddToSaveFile(_paidBeforeMerge);
  ClearCurrentLevelSession();
  GameManager::Instance().CloudSaveFoundPopup().Show();
}

void SaveManager::Upload() const {
  if (_cloudSaveLoaded) GooglePlayGamesManager::Instance().OpenSavedGame(kSaveKey, true);
}

void SaveManager::TrySaveLevelSession() {
  if (IsSaveBlocked) return;
  const std::optional<LevelSessionSaveData> session = CaptureLevelSession();
  if (session && !platform::WriteFile(_levelSessionSavePath, ToJson(*session))) {
    Log::Error("Cannot write the level session at {}", _levelSessionSavePath.string());
  }
}

void SaveManager::LoadLevelSession() {
  if (!platform::FileExists(_levelSessionSavePath)) return;
  const std::optional<std::string> text = platform::ReadFile(_levelSessionSavePath);
  // What couldn't be read may be sound, and readable at a later start.
  if (!text) return Log::Error("Load LevelSession: cannot read {}", _levelSessionSavePath.string());
  auto session = ParseLevelSessionSaveData(*text);
  if (!session) {
    Log::Error("Load LevelSession: Save Data is null, cannot populate");
  } else if (const auto misfit = FindMisfit(*session)) {
    Log::Error("Load LevelSession: discarded, since {}", *misfit);
  } else {
    return GameManager::Instance().SetLoadedLevelSession(std::move(session));
  }
  // Otherwise it would be turned down again at every start.
  platform::RemoveFile(_levelSessionSavePath);
}

void SaveManager::ClearCurrentLevelSession() {
  GameManager::Instance().SetLoadedLevelSession(std::nullopt);
  platform::RemoveFile(_levelSessionSavePath);
}

}  // namespace bk
