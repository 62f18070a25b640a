#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"
#include "online/level/online_level_data.h"

namespace bk {

class OnlineLevelPlayerContainerUI;
class Text;

/// The standings of a ranked level, at each dawn and at its end.
class OnlineLevelPopupUI final : public Component {
 public:
  void ShowWaveWon();
  void ShowLevelOver();
  /// On to the day, or at the end to the reward.
  void OnClickContinue();

 private:
  void OnDisable() override { _playerContainersHolder->DestroyChildren(); }

  void Show(const std::vector<OnlineLevelData::Standing>& standings);
  void SpawnPlayerContainer(const OnlineLevelData::Standing& standing);

  Template<OnlineLevelPlayerContainerUI> _playerContainerPrefab;
  /// It is filled from the last place up.
  Ref<Entity> _playerContainersHolder;
  LocalizedString _waveWonLocalizedString;
  Ref<Text> _waveWonText;
  Ref<Entity> _waveWonDescriptionText;
  Ref<Entity> _levelOverText;
  Ref<Entity> _levelOverDescriptionText;

  bool _isLevelOver = false;

  AUTHORED(OnlineLevelPopupUI, Component, _playerContainerPrefab, _playerContainersHolder, _waveWonLocalizedString,
           _waveWonText, _waveWonDescriptionText, _levelOverText, _levelOverDescriptionText)
};

}  // namespace bk
