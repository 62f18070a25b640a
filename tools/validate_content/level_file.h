#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/entity.h"
#include "level/layout/level_layout.h"
#include "level/level_manager.h"

namespace bk {

class EnemyUnitData;

/// A level as it is written, before it is played.
class LevelFile {
 public:
  explicit LevelFile(std::string scenePath);

  template <class T>
  T& Find() const {
    return *_scene->FindInChildren<T>();
  }
  const LevelLayout& Layout() const { return Find<LevelLayout>(); }
  const LevelManager& Manager() const { return Find<LevelManager>(); }

  bool HasSpotFor(const BuildingData& kind) const;
  /// Whether one of its nights names this kind.
  bool Sends(const EnemyUnitData& kind) const;

  void Fault(std::string_view problem) const;

 private:
  std::string _scenePath;
  std::unique_ptr<Entity> _scene;
};

/// None for decor and spawn circles.
const BuildSpot* SpotOf(const LevelMap::Mark& mark);

}  // namespace bk
