#pragma once

#include "core/levels/chapter_data.h"
#include "engine/text/localized_string.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bk {

/// The standing stone that leads to one chapter's map.
class ChapterStoneButtonUI final : public Component {
 public:
  void SelectChapter() const;

 private:
  void OnEnable() override;

  Ref<ChapterData> _chapterData;
  Ref<Button> _button;
  Ref<Text> _chapterNumberText;
  LocalizedString _chapterNumberLocalizedString;
  Ref<Text> _chapterNameText;
  Ref<Entity> _bloodTrialsProgressContainer;
  Ref<Text> _bloodTrialsProgressText;
  Ref<Entity> _comingSoonText;
  Ref<Entity> _lockedOverlay;
  /// Stays -1 for a chapter that isn't released.
  int _chapterIndex = -1;

  AUTHORED(ChapterStoneButtonUI, Component, _chapterData, _button, _chapterNumberText, _chapterNumberLocalizedString,
           _chapterNameText, _bloodTrialsProgressContainer, _bloodTrialsProgressText, _comingSoonText, _lockedOverlay)
};

}  // namespace bk
