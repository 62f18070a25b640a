#pragma once

#include "engine/scene/component.h"

namespace bk {

class OnlineRankContainerUI;
class RectTransform;
class Text;

/// The way from one rank to the next: their two badges, a bar between them, and "points/goal".
class OnlineRankBarUI final : public Component {
 public:
  /// The whole of it, for these points. The highest rank is shown as the end of the way from the one below.
  void ShowPoints(int points);

  /// That rank on the left, and the next on the right.
  void ShowRanks(int rankIndex);
  void ShowCount(int points, int goal);
  float Fill() const;
  void SetFill(float fill);

  OnlineRankContainerUI& CurrentRankContainer() const { return *_currentRankContainer; }
  OnlineRankContainerUI& NextRankContainer() const { return *_nextRankContainer; }

 private:
  Ref<OnlineRankContainerUI> _currentRankContainer;
  Ref<OnlineRankContainerUI> _nextRankContainer;
  Ref<Text> _rankProgressText;
  /// Its right anchor is the fill.
  Ref<RectTransform> _rankProgressBarFill;

  AUTHORED(OnlineRankBarUI, Component, _currentRankContainer, _nextRankContainer, _rankProgressText,
           _rankProgressBarFill)
};

}  // namespace bk
