#pragma once

#include "engine/scene/component.h"

namespace bk {

class OnlineRankContainerUI;
class OnlineRankRewardContainerUI;

/// Tells, over any scene, what the last season has paid and where the new one starts.
class OnlineSeasonEndPopupUI final : public Component {
 public:
  void Show(int oldPoints, int newPoints);

 private:
  Ref<OnlineRankContainerUI> _lastSeasonRankContainer;
  Ref<OnlineRankContainerUI> _newSeasonRankContainer;
  Ref<OnlineRankRewardContainerUI> _lastSeasonRankRewardContainer;

  AUTHORED(OnlineSeasonEndPopupUI, Component, _lastSeasonRankContainer, _newSeasonRankContainer,
           _lastSeasonRankRewardContainer)
};

}  // namespace bk
