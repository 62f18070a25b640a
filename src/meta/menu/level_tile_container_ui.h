/*
 * Declares the tile that the chapter map spawns for each level. The map fills it through Setup,
 * then places it and listens for clicks through the two accessors.
 */
#pragma once

#include <array>

#include "core/levels/chapter_level_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bk {

/// One level's island on the chapter map.
class LevelTileContainerUI final : public Component {
 public:
  // levelIndex counts from 0 within the chapter; the tile shows it plus one, so index 4 reads 5.
  void Setup(ChapterLevelData::LevelProgession status, int levelIndex, const ChapterLevelData& level);

  // Looked up on the tile's own object, as is the button, so the prefab needs both at its root.
  RectTransform& GetRectTransform() const { return Get<RectTransform>(); }
  Button& GetButton() const { return Get<Button>(); }

 private:
  Ref<Entity> _tileReachedOutlineImage;
  Ref<Image> _tileImage;
  Ref<Image> _levelPinImage;
  Ref<Text> _levelNumberText;
  Picture _levelReachedPinSprite;
  Picture _levelCompletedPinSprite;
  Ref<Image> _starsImage;
  /// By the number of completed blood trials.
  std::array<Picture, kBloodTrialsPerLevel + 1> _starSprites;

  AUTHORED(LevelTileContainerUI, Component, _tileReachedOutlineImage, _tileImage, _levelPinImage, _levelNumberText,
           _levelReachedPinSprite, _levelCompletedPinSprite, _starsImage, _starSprites)
};

}  // namespace bk
