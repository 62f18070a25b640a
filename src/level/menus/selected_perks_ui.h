#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class PerkButton;

/// Lays out the cards of the perks taken in this level, whenever it is shown.
class SelectedPerksUI final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  /// Takes up no room while there is no card.
  Ref<Entity> _list;
  Ref<Entity> _spawnedPerksHolder;
  Template<PerkButton> _perkButtonPrefab;

  std::vector<Ref<PerkButton>> _spawnedPerkButtons;

  AUTHORED(SelectedPerksUI, Component, _list, _spawnedPerksHolder, _perkButtonPrefab)
};

}  // namespace bk
