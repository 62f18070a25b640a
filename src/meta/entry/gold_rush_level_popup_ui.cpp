/*
 * Shows the gold rush popup and spends its one play. Setup fills in the level and the prize, then
 * shows the entity. Enabling asks for the server's time, and until an answer arrives the button
 * stays blocked with the loading text. A press marks the play as used, then either loads the level
 * or pays the coins on the spot, depending on whether the level reached is released.
 */
#include "meta/entry/gold_rush_level_popup_ui.h"

#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "core/widgets/reward_screen_ui.h"
#include "engine/content/register.h"

namespace bk {

namespace {

GoldRushData& GoldRush() { return GameManager::Instance().GetGoldRushData(); }

}  // namespace

REGISTER_TYPE(GoldRushLevelPopupUI, OnClickPlayLevel)

void GoldRushLevelPopupUI::Setup(GoldRushLevelData& level) {
  const bool levelIsLeft = GoldRush().IsLevelReachedReleased();
  // The first entry of the first-win rewards is taken as the coin prize, so that list must not be
  // empty.
  const int prize = level.FirstWinRewards().at(0).Amount();
  _levelData = level;
  // The halving is integer division and rounds down: a prize of 25 pays 12.
  _goldRewardAmount = levelIsLeft ? prize : prize / 2;

  _chapterAndLevelText->SetText(MyUtilities::GetLocalizedStringSafe(
      _goldRushLocalizedString, {{"level", GoldRush().GetDisplayLevelNumber(level)}}));
  _description->SetText(MyUtilities::GetLocalizedStringSafe(levelIsLeft ? _descriptionLocalizedString
                                                                        : _completedDescriptionLocalizedString));
  _rewardCurrencyContainer->Setup(CurrencyType::Coin, _goldRewardAmount);
  GetEntity().Show();
}

void GoldRushLevelPopupUI::OnEnable() {
  Run(MyUtilities::GetServerUtcTime([this](std::optional<DateTime> serverTime) {
    // Without an answer the time stays unset, so the button keeps its loading text and can't be
    // used.
    if (!serverTime) return;
    _serverUtcTime = serverTime;
    // Must come before UpdateButton, which reads IsPlayed to choose between the countdown and the
    // offer.
    GoldRush().UpdatePlayAvailability(*serverTime);
    UpdateButton();
  }));
  // Draws the button for the time that the request is still pending.
  UpdateButton();
}

bool GoldRushLevelPopupUI::CanPlay() const { return _serverUtcTime && !GoldRush().IsPlayed(); }

std::string GoldRushLevelPopupUI::ButtonText() const {
  if (!_serverUtcTime) return MyUtilities::GetLocalizedStringSafe(_loadingLocalizedString);
  if (GoldRush().IsPlayed())
    return MyUtilities::GetDisplayTimeLeft(GoldRush().GetTimeLeftUntilCanPlay(*_serverUtcTime));
  return MyUtilities::GetLocalizedStringSafe(GoldRush().IsLevelReachedReleased() ? _fightLocalizedString
                                                                                 : _claimLocalizedString);
}

void GoldRushLevelPopupUI::UpdateButton() {
  _playLevelButton->SetInteractable(CanPlay());
  _playLevelButtonOverlay->SetActive(!CanPlay());
  _playLevelText->SetText(ButtonText());
}

void GoldRushLevelPopupUI::OnClickPlayLevel() {
  if (!CanPlay()) return;
  // The play is used up on entering, whatever comes of it.
  GoldRush().SetIsPlayed(true);
  // CanPlay has already made sure that the time is set.
  GoldRush().SetLastPlayTime(*_serverUtcTime);

  GameManager& game = GameManager::Instance();
  if (GoldRush().IsLevelReachedReleased()) {
    // Saved before the scene changes, so the used play is already recorded when the level loads.
    SaveManager::Instance().Save();
    game.LoadLevelScene(*_levelData);
    return;
  }
  game.Coins().Add(_goldRewardAmount);
  SaveManager::Instance().Save();
  game.SpawnRewardScreen().Setup({{CurrencyType::Coin, _goldRewardAmount}});
  UpdateButton();
}

}  // namespace bk
