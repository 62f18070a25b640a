/*
 * Turns a level's status into the look of its tile: grey and closed when locked, outlined when
 * reached, with its own sprite and stars when completed.
 */
#include "meta/menu/level_tile_container_ui.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LevelTileContainerUI)

void LevelTileContainerUI::Setup(ChapterLevelData::LevelProgession status, int levelIndex,
                                 const ChapterLevelData& level) {
  using enum ChapterLevelData::LevelProgession;
  GetButton().SetInteractable(status != Locked);
  _tileImage->SetSprite(status == Completed ? level.SpriteData().Completed() : level.SpriteData().Default());
  _tileImage->SetGreyscale(status == Locked);
  _tileReachedOutlineImage->SetActive(status == Reached);

  _levelPinImage->GetEntity().SetActive(status != Locked);
  // A locked level gets the reached pin too, but the line above has hidden it.
  _levelPinImage->SetSprite(status == Completed ? _levelCompletedPinSprite : _levelReachedPinSprite);
  _levelNumberText->SetText(std::to_string(levelIndex + 1));

  _starsImage->GetEntity().SetActive(status == Completed);
  // The count is the index: no completed trials picks sprite 0.
  _starsImage->SetSprite(_starSprites[level.GetBloodTrialsCompletedAmount()]);
}

}  // namespace bk
