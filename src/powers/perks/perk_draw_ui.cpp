/*
 * Deals a draw of perk cards onto the panel and clears it again. `Deal` is a sequence that waits
 * between steps: the input blocker covers the panel while the cards pop in, then the panel moves
 * in front and can be clicked. A click on a card goes to the perk manager, which calls `Clear`
 * before another draw is dealt.
 */
#include "powers/perks/perk_draw_ui.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "level/hud/level_manager_ui.h"
#include "level/menus/perk_button.h"
#include "powers/perks/perk_manager.h"

namespace bk {

namespace {

constexpr float kOpeningDelay = 0.2F;
// Also follows the last card: three cards take 0.2 + 3 × 0.3 = 1.1 seconds until the captions
// appear.
constexpr float kSecondsBetweenCards = 0.3F;
constexpr float kPopSeconds = 0.2F;
constexpr float kCardStartScale = 0.5F;
constexpr float kCaptionStartScale = 0.8F;

/// Reorders two siblings by moving the one that is too far forward.
void PutBehind(Entity& back, const Entity& front) {
  // With `back` at 5 and `front` at 3, `back` moves to 3 and so ends up behind. A pair in the
  // right order stays untouched.
  if (back.SiblingIndex() > front.SiblingIndex()) back.SetSiblingIndex(front.SiblingIndex());
}

}  // namespace

REGISTER_TYPE(PerkDrawUI)

Sequence PerkDrawUI::Deal(std::vector<Ref<PerkData>> perks, PerkRarity rarity, int number, int total) {
  Entity& blocker = LevelManagerUI::Instance().UIInputBlocker();
  blocker.Show();
  PutBehind(GetEntity(), blocker);

  _bloomEffectImage->SetSprite(rarity.BloomEffectSprite());
  _drawProgressText->SetText(fmt::format("({}/{})", number, total));
  const std::array captions{_choosePerkText, _drawProgressText};
  for (Text* caption : captions) {
    caption->GetEntity().Hide();
    caption->SetColor(rarity.GetColor());
  }
  co_await Seconds(kOpeningDelay);

  GetEntity().Show();
  // All the cards take their places unseen, so that none has to move aside for the next.
  for (const Ref<PerkData>& data : perks) {
    PerkButton& card = _perkButtonPrefab.SpawnUnder(*_drawedPerksLayoutGroup);
    card.Setup(*data);
    // Captures the reference by value, since the click comes long after this loop's variable is
    // gone.
    card.GetButton().AddListener(this, [data] { PerkManager::Instance().OnClickSelectPerk(*data); });
    card.GetEntity().SetLocalScale(0);
    _spawnedDrawnPerkButtons.emplace_back(card);
  }
  // An index stays usable across the waits, and the size is read again after each, so a list
  // emptied meanwhile ends the loop.
  for (std::size_t i = 0; i < _spawnedDrawnPerkButtons.size(); ++i) {
    AudioManager::Instance().PlayOneShotSoundManaged(UiSound::Perk);
    PopIn(_spawnedDrawnPerkButtons[i]->GetEntity(), kCardStartScale, kPopSeconds);
    co_await Seconds(kSecondsBetweenCards);
  }
  for (const Text* caption : captions) {
    caption->GetEntity().Show();
    PopIn(caption->GetEntity(), kCaptionStartScale, kPopSeconds);
  }
  PutBehind(blocker, GetEntity());
}

// Index 0 offers the epic button and any other the legendary one, so the caller has to make sure
// that a higher rarity exists.
void PerkDrawUI::OfferRedraw(int rarityIndex) {
  (rarityIndex == 0 ? _epicRedrawButton : _legendaryRedrawButton)->Show();
}

void PerkDrawUI::Clear() {
  // The list is emptied before the cards go, so it never holds destroyed ones.
  for (const PerkButton* card : std::exchange(_spawnedDrawnPerkButtons, {})) card->GetEntity().Destroy();
  _epicRedrawButton->Hide();
  _legendaryRedrawButton->Hide();
}

}  // namespace bk
