#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

class OnlineRankData;

/// A rank's badge and name.
class OnlineRankContainerUI final : public Component {
 public:
  void Setup(const OnlineRankData& rank);

 private:
  Ref<Image> _rankIconImage;
  Ref<Text> _rankNameText;

  AUTHORED(OnlineRankContainerUI, Component, _rankIconImage, _rankNameText)
};

/// A row with a rank and what it pays at a season's end.
class OnlineRankRewardContainerUI final : public Component {
 public:
  void Setup(const OnlineRankData& rank);
  Image& BackgroundImage() const { return *_backgroundImage; }

 private:
  void OnDisable() override { _rewardsHolder->DestroyChildren(); }

  Ref<OnlineRankContainerUI> _rankContainer;
  Ref<Entity> _rewardsHolder;
  Ref<Image> _backgroundImage;

  AUTHORED(OnlineRankRewardContainerUI, Component, _rankContainer, _rewardsHolder, _backgroundImage)
};

}  // namespace bk
