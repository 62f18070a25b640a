/*
 * Fills the end menu each time it is enabled: the title, one tile for each earned currency, the
 * fitting heading and, after a lost tutorial, a restart button in place of the continue button.
 */
#include "level/menus/level_end_menu_ui.h"

#include "core/state/game_manager.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "level/level_manager.h"
#include "level/menus/level_title.h"
#include "level/menus/reward_info_ui.h"
#include "level/scenery/popover_ui.h"

namespace bk {

REGISTER_TYPE(LevelEndMenuUI)

void LevelEndMenuUI::OnEnable() {
  if (const auto title = SelectedLevelTitle(_goldRushLocalizedString)) _chapterAndLevelText->SetText(*title);

  const LevelManager& level = LevelManager::Instance();
  for (const CurrencyAmount& reward : level.EarnedRewards()) {
    CurrencyContainerUI& tile = GameManager::Instance().CurrencyContainerPrefab().SpawnUnder(*_rewardsHolder);
    tile.Setup(reward);
    // Laid under the tile itself, while all tiles share the one popover.
    _rewardInfoPrefab.SpawnUnder(tile.GetEntity()).Setup(reward.GetCurrencyType(), *_rewardPopover);
  }
  // Exactly one of the three texts shows. A victory without rewards still gets a rewards heading,
  // since only a defeat can count as empty-handed.
  const bool emptyHanded = _isDefeatMenu && level.EarnedRewards().empty();
  _noRewardsText->SetActive(emptyHanded);
  _rewardsText->SetActive(!emptyHanded && level.IsTutorial());
  _rewardsDoubledText->SetActive(!emptyHanded && !level.IsTutorial());

  // A lost tutorial leads only to another try.
  if (_isDefeatMenu && level.IsTutorial()) {
    _continueButton->Hide();
    _restartButton->Show();
  }
}

}  // namespace bk
