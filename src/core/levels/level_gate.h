#pragma once

#include "engine/content/authored.h"

namespace bk {

/// Keeps something locked until a level of the campaign is completed. Both numbers count from 1; level 0 of
/// chapter 1 locks nothing.
struct LevelGate {
  bool IsLocked() const;

  int chapter = 1;
  int completeLevelToUnlock = 0;

  AUTHORED_RECORD(LevelGate, chapter, completeLevelToUnlock)
};

}  // namespace bk
