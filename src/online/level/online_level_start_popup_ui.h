/*
 * Declares a popup that builds its rows once, from a row template, when its first frame comes.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class OnlineLevelStartPlayerContainerUI;

/// Introduces the players of a ranked level.
class OnlineLevelStartPopupUI final : public Component {
 private:
  void OnFirstFrame() override;

  Template<OnlineLevelStartPlayerContainerUI> _playerContainerPrefab;
  Ref<Entity> _playerContainersHolder;
  // One of these two is shown, depending on whether more than one player is listed.
  Ref<Entity> _opponentsFoundText;
  Ref<Entity> _noOpponentsFoundText;

  AUTHORED(OnlineLevelStartPopupUI, Component, _playerContainerPrefab, _playerContainersHolder, _opponentsFoundText,
           _noOpponentsFoundText)
};

}  // namespace bk
