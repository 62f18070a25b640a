// The player's saved progress.

#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/content/content.h"
#include "platform/files.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

const Command kSave("save JSON", "Writes the main save for the next start.", [](Play& play, Words& words) {
  if (!platform::WriteFile(play.Options().platform.dataDirectory / SaveManager::kSaveKey, words.Rest())) {
    throw PlayFailure("can't write the save");
  }
});

const Value kCurrency("currency NAME", "What the player has of a currency under data/currencies.", [](Words& words) {
  return std::to_string(Content::LoadAsset<CurrencyData>("currencies/" + words.Next()).Amount());
});

const Value kGoldRushWon("gold-rush-won", "How many gold-rush levels are won.", [](Words&) {
  return std::to_string(GameManager::Instance().GetGoldRushData().LevelReachedIndex());
});

const Value kBestNight("best-night", "The most nights won on the reached level.", [](Words&) {
  return std::to_string(GameManager::Instance().LevelReachedHighestWaveCompleted());
});

const Value kSession("level-session", "saved if an interrupted level is on disk, else none.", [](Words&) {
  const auto file = platform::Platform::Current().DataDirectory() / SaveManager::kLevelSessionKey;
  return std::string(std::filesystem::exists(file) ? "saved" : "none");
});

}  // namespace
}  // namespace bk
