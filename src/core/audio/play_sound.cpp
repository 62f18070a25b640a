/*
 * Connects scene events to the audio manager: a button click, or an object being enabled, plays
 * the authored sound. The click component needs a Button on its own object at creation, because it
 * registers its listener there.
 */
#include "core/audio/play_sound.h"

#include "engine/content/register.h"
#include "engine/ui/button.h"

namespace bk {

REGISTER_TYPE(PlaySoundOnClickUI, PlaySound)
REGISTER_TYPE(PlaySoundOnEnableFX)
REGISTER_TYPE(PlaySoundOnEnableUI)

void PlaySoundOnClickUI::OnCreate() { Get<Button>().AddListener(this, &PlaySoundOnClickUI::PlaySound); }

void PlaySoundOnClickUI::PlaySound() const { AudioManager::Instance().PlayOneShotSoundManaged(_sound); }

void PlaySoundOnEnableFX::OnEnable() { AudioManager::Instance().RequestPlaySound(_sound, Position()); }

void PlaySoundOnEnableUI::OnEnable() { AudioManager::Instance().PlayOneShotSoundManaged(_sound); }

}  // namespace bk
