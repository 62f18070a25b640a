/*
 * Spawns a copy of its text on the first frame, then compares the two each late frame and carries
 * changes over to the copy.
 */
#include "core/widgets/thick_outline_text_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "engine/ui/rect_transform.h"

namespace bk {

REGISTER_TYPE(ThickOutlineTextUI)

void ThickOutlineTextUI::OnFirstFrame() {
  _outlineText = Get<Text>();
  _spawnedNormalText = Spawn(*_outlineText, {&GetEntity()});
  // The copy has this component too, and would otherwise spawn a copy of its own.
  _spawnedNormalText->Get<ThickOutlineTextUI>().DestroyComponent();
  _spawnedNormalText->SetStyle(GameManager::Instance().DefaultFontMaterial());
  _spawnedNormalText->GetEntity().SetLocalScale(1);
  _spawnedNormalText->Get<RectTransform>().Stretch();
}

void ThickOutlineTextUI::OnLateFrame() {
  std::string text = _outlineText->GetText();
  if (text != _spawnedNormalText->GetText()) _spawnedNormalText->SetText(std::move(text));
}

}  // namespace bk
