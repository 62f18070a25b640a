#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/town/town_unlock_data.h"

// The pieces of the town's unlock sidebar.

namespace bk {

/// One unlock: its picture, and how many upgrades it takes.
class TownUnlockContainerUI final : public Component {
 public:
  void SetupUI(TownUnlockData& unlock);

  TownUnlockData& GetTownUnlockData() const { return *_townUnlockData; }
  Button& IconBackgroundButton() const { return *_iconBackgroundButton; }

 private:
  void UpdateUnlockedUI();

  Picture _unlockedSprite;
  Ref<Image> _upgradesRequiredBackgroundImage;
  Ref<Text> _upgradesRequiredText;
  Ref<Button> _iconBackgroundButton;
  Ref<Image> _iconImage;

  Ref<TownUnlockData> _townUnlockData;

  AUTHORED(TownUnlockContainerUI, Component, _unlockedSprite, _upgradesRequiredBackgroundImage, _upgradesRequiredText,
           _iconBackgroundButton, _iconImage)
};

/// The way from one unlock to the next. It fills upwards.
class TownUnlockProgressBarUI final : public Component {
 public:
  void SetFilledProgressBar() { SetProgressBar(1, 1); }
  void SetProgressBar(int upgradesMade, int upgradesRequired);

 private:
  Ref<RectTransform> _progressBar;

  AUTHORED(TownUnlockProgressBarUI, Component, _progressBar)
};

/// Says what an unlock is.
class TownUnlockInfoPopoverUI final : public Component {
 public:
  void SetupUI(const TownUnlockData& unlock);

 private:
  Ref<Text> _nameText;
  Ref<Text> _descriptionText;

  AUTHORED(TownUnlockInfoPopoverUI, Component, _nameText, _descriptionText)
};

}  // namespace bk
