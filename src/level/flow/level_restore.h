#pragma once

#include <vector>

#include "core/save/level_session_save_data.h"
#include "engine/base/ref.h"

namespace bk {

class BuildSpot;

/// Puts the town of an interrupted level back, in two steps: spots have to start before they can be built on.
class LevelRestore {
 public:
  /// Replaces the scene's build spots with the session's, and the level's choice of blood trials too.
  explicit LevelRestore(const LevelSessionSaveData& session);

  /// Buys every saved building again, free of charge.
  void RebuildBuildings() const;

 private:
  struct SavedSpot {
    Ref<BuildSpot> spot;
    BuildSpotSaveData record;
  };

  /// The town hall's comes first, since the others open as it rises.
  std::vector<SavedSpot> _buildSpotsToRestore;
};

}  // namespace bk
