#include "platform/local_game_services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>

#include "platform/files.h"

namespace bk::platform {
namespace {

constexpr std::string_view kPlayerFile = "player.id";
/// Leaves room for the caller to add to what a damaged file says.
constexpr std::chrono::milliseconds kLongestPlay = std::chrono::years(10'000);

/// Whether the text is fit to be an id or a file's name.
bool IsPlainName(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

/// Empty when the file holds no id.
std::string ReadPlayerId(const std::filesystem::path& file) {
  std::string id;
  std::istringstream(ReadFile(file).value_or("")) >> id;
  return IsPlainName(id) ? id : "";
}

/// The id is all that the ranked service asks for, so it must not come from the game's seeded randomness.
std::string MakePlayerId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

LocalGameServices::LocalGameServices(const std::filesystem::path& dataDirectory, std::filesystem::path cloudFolder,
                                     CallbackQueue& callbacks)
    : _rememberedPlayerFile(dataDirectory / kPlayerFile), _cloudFolder(std::move(cloudFolder)), _callbacks(callbacks) {}

void LocalGameServices::SignInSilently(Callback<bool> done) {
  _callbacks.Post([this, done] { done(!ReadPlayerId(_rememberedPlayerFile).empty() && JoinAccount()); });
}

void LocalGameServices::SignInManually(Callback<bool> done) {
  _callbacks.Post([this, done] { done(JoinAccount()); });
}

void LocalGameServices::OpenSavedGame(std::string name, Callback<std::optional<SavedGame>> done) {
  _callbacks.Post([this, name, done] { done(Open(name)); });
}

void LocalGameServices::ReadSavedGame(SavedGame game, Callback<std::optional<std::string>> done) {
  _callbacks.Post([this, game, done] { done(Read(game)); });
}

void LocalGameServices::CommitSavedGame(SavedGame game, std::string bytes, Callback<bool> done) {
  // Written now, so that it isn't lost if this frame is the last.
  const bool committed = Commit(game, bytes);
  if (done) _callbacks.Post([done, committed] { done(committed); });
}

bool LocalGameServices::JoinAccount() {
  const std::string remembered = ReadPlayerId(_rememberedPlayerFile);
  std::string id = ReadPlayerId(_cloudFolder / kPlayerFile);
  if (id.empty()) {
    id = remembered.empty() ? MakePlayerId() : remembered;
    if (!WriteFile(_cloudFolder / kPlayerFile, id)) return false;
  }
  if (id != remembered && !WriteFile(_rememberedPlayerFile, id)) return false;
  _playerId = id;
  return true;
}

bool LocalGameServices::CanReach(const std::string& name) const { return IsAuthenticated() && IsPlainName(name); }

std::optional<SavedGame> LocalGameServices::Open(const std::string& name) const {
  if (!CanReach(name)) return std::nullopt;
  SavedGame game{.name = name};
  std::istringstream metadata(ReadFile(MetadataFile(name)).value_or(""));
  std::int64_t milliseconds = 0;
  if (metadata >> milliseconds) {
    game.totalPlayedTime = std::chrono::milliseconds(std::clamp<std::int64_t>(milliseconds, 0, kLongestPlay.count()));
    std::getline(metadata >> std::ws, game.description);
  }
  return game;
}

std::optional<std::string> LocalGameServices::Read(const SavedGame& game) const {
  if (!CanReach(game.name)) return std::nullopt;
  // A copy that can't be read must not pass for an empty one, which the caller would upload over.
  const auto file = _cloudFolder / game.name;
  return FileExists(file) ? ReadFile(file) : "";
}

bool LocalGameServices::Commit(const SavedGame& game, const std::string& bytes) const {
  return CanReach(game.name) && WriteFile(_cloudFolder / game.name, bytes) &&
         WriteFile(MetadataFile(game.name), fmt::format("{}\n{}\n", game.totalPlayedTime.count(), game.description));
}

std::filesystem::path LocalGameServices::MetadataFile(const std::string& name) const {
  return _cloudFolder / (name + ".metadata");
}

}  // namespace bk::platform
