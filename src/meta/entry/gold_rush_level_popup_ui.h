#pragma once

#include <optional>
#include <string>

#include "core/levels/gold_rush_data.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/text/localized_string.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bk {

/// Offers one play of the gold rush per interval, by the server's clock. Once every level is won it pays half the last
/// one's prize instead.
class GoldRushLevelPopupUI final : public Component {
 public:
  /// Also shows it.
  void Setup(GoldRushLevelData& level);
  void OnClickPlayLevel();

 private:
  void OnEnable() override;
  void OnDisable() override { _serverUtcTime.reset(); }
  bool CanPlay() const;
  std::string ButtonText() const;
  void UpdateButton();

  Ref<Text> _chapterAndLevelText;
  Ref<Text> _description;
  Ref<Text> _playLevelText;
  Ref<CurrencyContainerUI> _rewardCurrencyContainer;
  Ref<Button> _playLevelButton;
  Ref<Entity> _playLevelButtonOverlay;
  LocalizedString _loadingLocalizedString;
  LocalizedString _fightLocalizedString;
  /// The title, with the level's number.
  LocalizedString _goldRushLocalizedString;
  LocalizedString _claimLocalizedString;
  LocalizedString _descriptionLocalizedString;
  LocalizedString _completedDescriptionLocalizedString;
  Ref<GoldRushLevelData> _levelData;
  std::optional<DateTime> _serverUtcTime;
  int _goldRewardAmount = 0;

  AUTHORED(GoldRushLevelPopupUI, Component, _chapterAndLevelText, _description, _playLevelText,
           _rewardCurrencyContainer, _playLevelButton, _playLevelButtonOverlay, _loadingLocalizedString,
           _fightLocalizedString, _goldRushLocalizedString, _claimLocalizedString, _descriptionLocalizedString,
           _completedDescriptionLocalizedString)
};

}  // namespace bk
