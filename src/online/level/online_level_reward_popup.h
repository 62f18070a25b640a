#pragma once

#include "engine/scene/component.h"

namespace bk {

class AudioSource;
class CurrencyContainerUI;
class OnlineRankBarUI;
class Text;

/// Shows the coins of a ranked play, and walks the rank bar from the points before it to the points after it. The game
/// is halted by then, so all of it runs in real time.
class OnlineLevelRewardPopup final : public Component {
 private:
  void OnEnable() override;

  Sequence AnimateUI(int oldPoints, int newPoints);
  /// Moves bar and number from `start` to `end`, which both lie on the way from that rank to the next.
  Sequence AnimateSegment(int rankIndex, int start, int end);
  Sequence AnimateNumber(float duration, int start, int end, int shownMaximum);
  Sequence PopRanks();
  static float GetDuration(int end, int start);

  Ref<CurrencyContainerUI> _coinRewardCurrencyContainer;
  Ref<OnlineRankBarUI> _rankBar;
  Ref<Text> _pointsGainedText;
  Ref<AudioSource> _victoryAudioSource;
  Ref<AudioSource> _defeatAudioSource;

  AUTHORED(OnlineLevelRewardPopup, Component, _coinRewardCurrencyContainer, _rankBar, _pointsGainedText,
           _victoryAudioSource, _defeatAudioSource)
};

}  // namespace bk
