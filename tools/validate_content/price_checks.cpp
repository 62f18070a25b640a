#include "core/levels/chapter_data.h"
#include "core/levels/chapter_level_data.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "platform/log.h"
#include "validate_content/checks.h"

namespace bk {
namespace {

// The price in amber is rounded down, and an amber is worth most once every chapter is won.
const Check kNoUpgradeIsFreeForAmber([] {
  GameManager& game = Game();
  game.SetChapterReachedIndex(CountOf(game.ReleasedChapters()));
  for (const auto* prices : {&game.TownUpgradePrices(), &game.PlayerTrainingUpgradePrices()}) {
    for (const int coins : *prices) {
      if (game.CalculateAmberPrice(coins) < 1) Log::Error("content/tables: a price of {} coins costs no amber", coins);
    }
  }
  game.SetChapterReachedIndex(0);
});

// The menu's tutorial goes on only when the bronze chest has been opened.
const Check kTheFirstLevelPaysTheBronzeKey([] {
  const ChapterLevelData& first = *Game().ReleasedChapters().front()->Levels().front();
  const auto isKey = [](const CurrencyAmount& reward) {
    return reward.GetCurrencyType() == CurrencyType::BronzeChestKey && reward.Amount() > 0;
  };
  if (std::ranges::none_of(first.FirstWinRewards(), isKey)) {
    Log::Error("content/data/{}.yaml: the first level must pay a bronze key", first.ScenePath());
  }
});

}  // namespace
}  // namespace bk
