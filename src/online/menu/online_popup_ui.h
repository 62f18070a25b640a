#pragma once

#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class OnlineRankBarUI;
class OnlineRankRewardContainerUI;
class ScrollView;
class Text;

/// The menu of ranked play: the season, its ranks with their rewards, the player's place among them, and the way in.
class OnlinePopupUI final : public Component {
 public:
  void OnClickPlay() { Run(Play()); }

 private:
  void OnEnable() override;
  void OnDisable() override { _rankRewardsHolder->DestroyChildren(); }

  Sequence ScrollTo(Ref<OnlineRankRewardContainerUI> row);
  Sequence Play();

  Ref<Text> _usernameText;
  Ref<Text> _seasonEndCountdownText;
  LocalizedString _seasonEndLocalizedString;
  Template<OnlineRankRewardContainerUI> _rankRewardContainerPrefab;
  Ref<Entity> _rankRewardsHolder;
  Ref<ScrollView> _rankRewardsScrollRect;
  Picture _currentRankBackgroundImageHighlight;
  Ref<OnlineRankBarUI> _rankBar;

  AUTHORED(OnlinePopupUI, Component, _usernameText, _seasonEndCountdownText, _seasonEndLocalizedString,
           _rankRewardContainerPrefab, _rankRewardsHolder, _rankRewardsScrollRect, _currentRankBackgroundImageHighlight,
           _rankBar)
};

}  // namespace bk
