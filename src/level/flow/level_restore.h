#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace bk {

class BuildSpot;

/// Puts the town of an interrupted level back, in two steps: spots have to start before they can be built on.
class LevelRestore {
 public:
  /// Replaces the scene's build spots with those of the loaded level session.
  LevelRestore();

  /// Buys every saved building again, free of charge.
  void RebuildBuildings() const;

 private:
  /// In the order of the session's records.
  std::vector<Ref<BuildSpot>> _spots;
};

}  // namespace bk
