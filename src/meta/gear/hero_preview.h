#pragma once

#include "core/state/game_manager.h"

namespace bk {

/// Shows the equipped hero on the equipped mount, ranged weapon in hand, below its object.
class HeroPreview final : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnGearChanged(const GameManager::GearChangedEventArgs& change);
  void SpawnPlayerPreview();
  void DestroyAndClearPlayerPreviewReferences();

  Ref<Entity> _model;

  AUTHORED(HeroPreview, Component)
};

}  // namespace bk
