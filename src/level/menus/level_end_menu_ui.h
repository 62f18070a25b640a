/*
 * Declares one component that serves as both end menus, told apart by an authored flag, with its
 * texts, buttons and reward prefabs set from content.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class PopoverUI;
class RewardInfoUI;
class Text;

/// The victory or the defeat menu, with all that the level has paid.
class LevelEndMenuUI final : public Component {
  void OnEnable() override;

  // Set for the defeat menu. Only then can the no-rewards text or the restart button be brought up
  // by `OnEnable`.
  bool _isDefeatMenu = false;
  Ref<Text> _chapterAndLevelText;
  LocalizedString _goldRushLocalizedString;
  Ref<Entity> _rewardsText;
  Ref<Entity> _rewardsDoubledText;
  Ref<Entity> _noRewardsText;
  Ref<Entity> _rewardsHolder;
  Template<RewardInfoUI> _rewardInfoPrefab;
  Ref<PopoverUI> _rewardPopover;
  Ref<Entity> _continueButton;
  Ref<Entity> _restartButton;

  AUTHORED(LevelEndMenuUI, Component, _isDefeatMenu, _chapterAndLevelText, _goldRushLocalizedString, _rewardsText,
           _rewardsDoubledText, _noRewardsText, _rewardsHolder, _rewardInfoPrefab, _rewardPopover, _continueButton,
           _restartButton)
};

}  // namespace bk
