#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/currency/currency_amount.h"
#include "core/save/level_session_save_data.h"
#include "core/save/progress.h"
#include "core/save/save_data.h"
#include "core/save/save_file.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace bk {

/// Keeps the player's progress in a file and in the cloud, and an interrupted level in a second file.
class SaveManager final : public Component, public Singleton<SaveManager> {
 public:
  /// The name of the main save's file, and of the cloud saved game.
  static constexpr const char* kSaveKey = "BrightkeepSaveRelease";
  static constexpr const char* kLevelSessionKey = "BrightkeepSaveLevelSession";

  /// To be called after every change that the player must keep.
  void Save();
  /// For rewards that are offered only once, and may come just as the cloud's copy replaces this run's progress: then
  /// they are added to that copy too, which goes back to the cloud at once.
  void PayAndSave(std::span<const CurrencyAmount> rewards);
  /// Raises `OnLoadFinished` within the call, whatever the state of the file.
  void LoadLocalSave();
  /// Of the local and the cloud copy, the one with the longer play time replaces the other.
  void SyncLocalAndOnlineSave(const std::string& cloudJson);
  /// What an upload should send now; empty while the cloud's copy must stay as it is.
  std::string SaveJson() const { return _cloudSaveIsAhead ? "" : _saveJson; }

  /// Writes only by day, in a chapter level that is neither the tutorial nor still being restored.
  void TrySaveLevelSession();
  /// Hands the game state the interrupted level, if there is one and it fits the content.
  void LoadLevelSession();
  void ClearCurrentLevelSession();

  Event<> OnLoadFinished;
  /// Set until the boot scene has loaded the save, and from the adoption of a cloud copy until the restart.
  bool IsSaveBlocked = true;

 private:
  void OnCreate() override;

  std::string GetSaveJson() const;
  void PopulateData(SaveData data, std::string json);
  void AdoptCloudSave(const std::string& cloudJson);
  void AddToSaveFile(std::span<const CurrencyAmount> rewards);
  void Upload() const;

  SaveFile _saveFile;
  std::filesystem::path _levelSessionSavePath;
  std::string _saveJson;
  /// The loaded save, whose keys and list entries that this version doesn't read every save writes back.
  std::string _loadedJson;
  AppliedGear _loadedGear;
  /// The real time at which the loaded play time was current.
  double _loadedAt = 0;
  bool _cloudSaveLoaded = false;
  /// The cloud holds the better copy and this device couldn't take it, so nothing may be uploaded over it.
  bool _cloudSaveIsAhead = false;
  /// What `PayAndSave` has paid that the cloud's copy can't know of.
  std::vector<CurrencyAmount> _paidBeforeMerge;

  AUTHORED(SaveManager, Component)
};

}  // namespace bk
