/*
 * Compares a gate with the player's campaign progress, chapter first and level second.
 */
#include "core/levels/level_gate.h"

#include "core/state/game_manager.h"

namespace bk {

bool LevelGate::IsLocked() const {
  const GameManager& game = GameManager::Instance();
  // The gate's numbers count from 1 and the reached indices from 0. Chapter 2, level 3 becomes (1,
  // 2): locked while the player is at (1, 2), open from (1, 3) or any later chapter.
  return std::pair(chapter - 1, completeLevelToUnlock - 1) >=
         std::pair(game.ChapterReachedIndex(), game.LevelReachedIndex());
}

}  // namespace bk
