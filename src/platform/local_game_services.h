#pragma once

#include <filesystem>

#include "platform/callback_queue.h"
#include "platform/game_services.h"

namespace bk::platform {

/// Game services with a folder for a cloud. The folder is one player's account: it holds the player's id, and each
/// saved game as a file of its name. Having one copy of each, it never has a conflict to resolve.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(const std::filesystem::path& dataDirectory, std::filesystem::path cloudFolder,
                    CallbackQueue& callbacks);

  void SignInSilently(Callback<bool> done) override;
  void SignInManually(Callback<bool> done) override;
  std::string PlayerId() const override { return _playerId; }

  void OpenSavedGame(std::string name, Callback<std::optional<SavedGame>> done) override;
  void ReadSavedGame(SavedGame game, Callback<std::optional<std::string>> done) override;
  void CommitSavedGame(SavedGame game, std::string bytes, Callback<bool> done) override;

 private:
  bool JoinAccount();
  bool CanReach(const std::string& name) const;
  std::optional<SavedGame> Open(const std::string& name) const;
  std::optional<std::string> Read(const SavedGame& game) const;
  bool Commit(const SavedGame& game, const std::string& bytes) const;
  std::filesystem::path MetadataFile(const std::string& name) const;

  std::filesystem::path _rememberedPlayerFile;
  std::filesystem::path _cloudFolder;
  CallbackQueue& _callbacks;
  std::string _playerId;
};

}  // namespace bk::platform
