#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

/// A player's hero and name. A name is anybody's writing, so its text must not honour colour tags.
class OnlineLevelStartPlayerContainerUI : public Component {
 public:
  void SetupNameAndIcon(std::string username, Picture icon);

 private:
  Ref<Image> _heroIconImage;
  Ref<Text> _usernameText;

  AUTHORED(OnlineLevelStartPlayerContainerUI, Component, _heroIconImage, _usernameText)
};

/// A row of the standings, which also tells how that player has fared.
class OnlineLevelPlayerContainerUI final : public OnlineLevelStartPlayerContainerUI {
 public:
  void SetupDied(int night);
  void SetupCompleted();
  void SetupPlacement(int placement);

 private:
  Ref<Image> _containerImage;
  Picture _deadContainerSprite;
  Ref<Entity> _nightDiedIcon;
  Ref<Text> _nightDiedText;
  LocalizedString _nightDiedLocalizedString;
  LocalizedString _completedLocalizedString;
  Ref<Image> _placementMedalImage;
  Ref<Text> _placementText;
  /// For the first three places, and for all others.
  std::array<Picture, 4> _placementMedalSprites;

  AUTHORED(OnlineLevelPlayerContainerUI, OnlineLevelStartPlayerContainerUI, _containerImage, _deadContainerSprite,
           _nightDiedIcon, _nightDiedText, _nightDiedLocalizedString, _completedLocalizedString, _placementMedalImage,
           _placementText, _placementMedalSprites)
};

}  // namespace bk
