/*
 * Builds the selected level's title from its type, trying a chapter level first and a gold rush
 * level second.
 */
#include "level/menus/level_title.h"

#include <fmt/format.h>

#include "core/levels/chapter_level_data.h"
#include "core/levels/gold_rush_data.h"
#include "core/state/game_manager.h"

namespace bk {

std::optional<std::string> SelectedLevelTitle(const LocalizedString& goldRush) {
  const GameManager& game = GameManager::Instance();
  if (const auto* level = As<ChapterLevelData>(game.SelectedLevel)) {
    return game.GetChapterAndLevelDisplayText(*level);
  }
  if (const auto* level = As<GoldRushLevelData>(game.SelectedLevel)) {
    return fmt::format("{} - Level {}", goldRush.Resolve(), game.GetGoldRushData().GetDisplayLevelNumber(*level));
  }
  // Online levels, for one, may end here, so callers keep or set their own text.
  return std::nullopt;
}

}  // namespace bk
