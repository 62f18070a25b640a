#pragma once

#include "engine/content/template.h"
#include "engine/text/localized_string.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

class LootBoxData;

/// One tier's row in the draw-chances popup.
class LootBoxDrawChanceContainerUI final : public Component {
 public:
  void Setup(int tier, float chancePct);

 private:
  LocalizedString _gearLocalizedString;
  Ref<Image> _tierIconImage;
  Ref<Text> _tierNameText;
  Ref<Text> _tierDrawChancePctText;

  AUTHORED(LootBoxDrawChanceContainerUI, Component, _gearLocalizedString, _tierIconImage, _tierNameText,
           _tierDrawChancePctText)
};

/// Lists how likely each tier is in one kind of chest.
class LootBoxDrawChancesPopupUI final : public Component {
 public:
  /// Also shows the popup.
  void Setup(const LootBoxData& chest);

 private:
  void OnDisable() override;

  Ref<Text> _chestNameText;
  Template<LootBoxDrawChanceContainerUI> _drawChanceContainerPrefab;
  Ref<Entity> _drawChanceContainersHolder;

  AUTHORED(LootBoxDrawChancesPopupUI, Component, _chestNameText, _drawChanceContainerPrefab,
           _drawChanceContainersHolder)
};

}  // namespace bk
