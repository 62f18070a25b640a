/*
 * Fills in a player's row: name and icon in one class, and in the other how the play ended and
 * which medal it earned.
 */
#include "online/level/online_level_player_container_ui.h"

#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(OnlineLevelStartPlayerContainerUI)
REGISTER_TYPE(OnlineLevelPlayerContainerUI)

void OnlineLevelStartPlayerContainerUI::SetupNameAndIcon(std::string username, Picture icon) {
  _usernameText->SetText(std::move(username));
  _heroIconImage->SetSprite(icon);
}

void OnlineLevelPlayerContainerUI::SetupDied(int night) {
  _containerImage->SetSprite(_deadContainerSprite);
  _nightDiedIcon->Show();
  _nightDiedText->SetText(MyUtilities::GetLocalizedStringSafe(_nightDiedLocalizedString, {{"night", night}}));
}

void OnlineLevelPlayerContainerUI::SetupCompleted() {
  // Sets the text alone; the container's sprite and the death icon stay as they were.
  _nightDiedText->SetText(MyUtilities::GetLocalizedStringSafe(_completedLocalizedString));
}

void OnlineLevelPlayerContainerUI::SetupPlacement(int placement) {
  // Needs a settled placement, from 1, since a standing's 0 means that it is still open.
  _placementMedalImage->SetSprite(EntryForLevel(_placementMedalSprites, placement));
  _placementText->SetText(std::to_string(placement));
  _placementMedalImage->GetEntity().Show();
}

}  // namespace bk
