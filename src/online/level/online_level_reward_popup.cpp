/*
 * Shows the coin reward and the change in points, then moves the rank bar one rank at a time.
 * Enabling the popup reads the old and new points from the current online level and starts one
 * long sequence, which awaits shorter ones for segments, numbers and pops. Each segment covers at
 * most the stretch between two neighbouring ranks, so a change across several ranks plays as
 * several segments. The level must have its updated points before the popup is enabled.
 */
#include "online/level/online_level_reward_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "core/utilities/lists.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "online/online_manager.h"
#include "online/ranks/online_rank_bar_ui.h"
#include "online/ranks/online_rank_container_ui.h"

namespace bk {
namespace {

constexpr double kPauseSeconds = 0.5;
constexpr float kPopScale = 1.25F;
/// Each way.
constexpr float kPopSeconds = 0.2F;
constexpr double kSecondsPerPoint = 0.04;
constexpr double kShortestSegment = 0.15;
constexpr double kLongestSegment = 0.6;

// Starts the growth and returns at once; the shrinking tween is chained to its end, so a pop takes
// twice kPopSeconds.
void Pop(const Component& widget) {
  Entity& entity = widget.GetEntity();
  TweenScale(entity, kPopScale, kPopSeconds).InRealTime().OnComplete([&entity] {
    TweenScale(entity, 1, kPopSeconds).WithEase(Ease::InQuad).InRealTime();
  });
}

// The minus sign of a loss comes from the number itself. A gain of 0 takes the second colour and
// no plus.
std::string PointsGainedText(std::int64_t gain) {
  return gain > 0 ? fmt::format("<color=#07A847>+{}</color>", gain) : fmt::format("<color=#E34600>{}</color>", gain);
}

int PointsNeeded(int rankIndex) { return OnlineManager::Instance().Ranks()[rankIndex]->PointsNeeded(); }

}  // namespace

REGISTER_TYPE(OnlineLevelRewardPopup)

void OnlineLevelRewardPopup::OnEnable() {
  const OnlineLevelData& level = *OnlineManager::Instance().CurrentOnlineLevelData();
  const auto [oldPoints, newPoints] = level.UpdatedPoints;
  _coinRewardCurrencyContainer->Setup(CurrencyType::Coin, level.CoinReward);
  Run(AnimateUI(oldPoints, newPoints));
  (oldPoints < newPoints ? _victoryAudioSource : _defeatAudioSource)->Play();
}

Sequence OnlineLevelRewardPopup::AnimateUI(int oldPoints, int newPoints) {
  _rankBar->ShowPoints(oldPoints);
  // Widened before subtracting, so that the difference cannot overflow an int.
  _pointsGainedText->SetText(PointsGainedText(std::int64_t{newPoints} - oldPoints));
  co_await RealSeconds(kPauseSeconds);
  _pointsGainedText->GetEntity().Show();
  Pop(*_pointsGainedText);
  co_await RealSeconds(kPauseSeconds);

  const OnlineManager& online = OnlineManager::Instance();
  const int highest = CountOf(online.Ranks()) - 1;
  const int target = online.GetRankIndex(newPoints);
  int first = online.GetRankIndex(oldPoints);
  int points = oldPoints;

  // The highest rank has no bar of its own: within it only the number moves.
  if (first == highest && target < highest) {
    // Coming down from the highest rank, the number first falls to that rank's threshold; the loop
    // then starts one rank lower.
    points = PointsNeeded(highest);
    co_await AnimateNumber(GetDuration(points, oldPoints), oldPoints, points, PointsNeeded(highest));
    co_await PopRanks();
    --first;
  }

  // A loss within one rank also counts as rising. That is harmless, since the end is then the new
  // points either way.
  const bool rising = target >= first;
  // Leaves by co_return in the target rank, or runs out when the target is the highest rank.
  for (int rank = first; rank != highest; rank += rising ? 1 : -1) {
    if (rank != first) {
      // A rank entered from below starts with an empty bar, one entered from above with a full
      // bar.
      _rankBar->SetFill(rising ? 0 : 1);
      _rankBar->ShowRanks(rank);
      _rankBar->ShowCount(points, PointsNeeded(rank + 1));
      co_await PopRanks();
    }
    // With thresholds 0, 100 and 200, going from 80 to 130 plays 80 to 100 and then 100 to 130;
    // going back plays 130 to 100 and then 100 to 80.
    const int end = rising ? std::min(newPoints, PointsNeeded(rank + 1)) : std::max(newPoints, PointsNeeded(rank));
    co_await AnimateSegment(rank, points, end);
    if (rank == target) co_return;
    points = end;
  }

  // Only the highest rank as target gets here. Its pop is skipped if the play also began there.
  if (first < highest) co_await PopRanks();
  co_await AnimateNumber(GetDuration(newPoints, points), points, newPoints, PointsNeeded(highest));
}

Sequence OnlineLevelRewardPopup::AnimateSegment(int rankIndex, int start, int end) {
  const int goal = PointsNeeded(rankIndex + 1);
  const float duration = GetDuration(end, start);
  const float fill = OnlineManager::GetRankProgess(end, PointsNeeded(rankIndex), goal);
  const Tween filling = TweenProperty(*_rankBar, &OnlineRankBarUI::Fill, &OnlineRankBarUI::SetFill, fill, duration)
                            .WithEase(Ease::Linear)
                            .InRealTime();
  co_await AnimateNumber(duration, start, end, goal);
  // Bar and number share one duration, but the tween is awaited too, so that it has ended before
  // the next segment sets the fill.
  co_await filling;
}

Sequence OnlineLevelRewardPopup::AnimateNumber(float duration, int start, int end, int shownMaximum) {
  for (float elapsed = 0; elapsed < duration;) {
    // Time is added before drawing and the fraction is clamped, so the last step shows exactly the
    // end value.
    elapsed += Time::RealDelta();
    const double points = std::lerp(static_cast<double>(start), end, Clamp01(elapsed / duration));
    _rankBar->ShowCount(static_cast<int>(std::nearbyint(points)), shownMaximum);
    co_await NextFrame();
  }
}

Sequence OnlineLevelRewardPopup::PopRanks() {
  Pop(_rankBar->CurrentRankContainer());
  Pop(_rankBar->NextRankContainer());
  co_await RealSeconds(2 * kPopSeconds);
}

// 10 points take 0.4 seconds; 2 points would take 0.08 and are raised to 0.15, while 50 would take
// 2 and are cut to 0.6.
float OnlineLevelRewardPopup::GetDuration(int end, int start) {
  const double points = std::abs(static_cast<double>(end) - start);
  return static_cast<float>(std::clamp(points * kSecondsPerPoint, kShortestSegment, kLongestSegment));
}

}  // namespace bk
