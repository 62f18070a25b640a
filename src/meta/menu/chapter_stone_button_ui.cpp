/*
 * Works out on each enabling whether the stone's chapter is unreleased, locked or open, and leads
 * to its map when chosen. The chapter's index among the released ones decides the state and is
 * also what SelectChapter hands to the map.
 */
#include "meta/menu/chapter_stone_button_ui.h"

#include <fmt/format.h>

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "meta/menu/main_menu_canvas_ui.h"
#include "meta/menu/main_menu_manager.h"

namespace bk {

REGISTER_TYPE(ChapterStoneButtonUI, SelectChapter)

void ChapterStoneButtonUI::OnEnable() {
  const GameManager& game = GameManager::Instance();
  _chapterIndex = IndexOf(game.ReleasedChapters(), _chapterData);
  const bool released = _chapterIndex >= 0;
  const bool open = released && _chapterIndex <= game.ChapterReachedIndex();

  // An unreleased chapter has no index and takes the number after the last released one: with 3
  // released it shows 4.
  const int number = (released ? _chapterIndex : CountOf(game.ReleasedChapters())) + 1;
  _chapterNumberText->SetText(
      fmt::format("{} {}", MyUtilities::GetLocalizedStringSafe(_chapterNumberLocalizedString), number));
  _chapterNameText->SetText(_chapterData->DisplayChapterName());
  _bloodTrialsProgressText->SetText(fmt::format("{}/{}", _chapterData->GetTotalBloodTrialsCompletedAmount(),
                                                _chapterData->GetTotalBloodTrialsAmount()));

  _button->SetInteractable(open);
  _bloodTrialsProgressContainer->SetActive(open);
  _lockedOverlay->SetActive(!open);
  _comingSoonText->SetActive(!released);
}

void ChapterStoneButtonUI::SelectChapter() const {
  // Set before the menu is shown, since the map reads the index when it is enabled.
  GameManager::Instance().SelectedChapterIndex = _chapterIndex;
  const MainMenuManager& menu = MainMenuManager::Instance();
  menu.ChapterSelectionMenuCanvas().Hide();
  menu.MainMenuCanvas().GetEntity().Parent()->Show();
}

}  // namespace bk
