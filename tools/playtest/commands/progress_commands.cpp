// The player's saved progress.

#include "core/save/save_manager.h"
#include "platform/files.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

const Command kSave("save JSON", "Writes the main save for the next start.", [](Play& play, Words& words) {
  if (!platform::WriteFile(play.Options().platform.dataDirectory / SaveManager::kSaveKey, words.Rest())) {
    throw PlayFailure("can't write the save");
  }
});

}  // namespace
}  // namespace bk
