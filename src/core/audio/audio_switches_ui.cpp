/*
 * Flips the music and sound switches held by the audio manager and shows their state as icons.
 * Both icons are read afresh on enable and each one again after its own click, so no copy of a
 * switch is stored here that could go stale.
 */
#include "core/audio/audio_switches_ui.h"

#include "core/audio/audio_manager.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"

namespace bk {

REGISTER_TYPE(AudioSwitchesUI, OnClickToggleMusic, OnClickToggleSound)

void AudioSwitchesUI::OnEnable() {
  UpdateMusicIcon();
  UpdateSoundIcon();
}

void AudioSwitchesUI::OnClickToggleMusic() {
  AudioManager::Instance().ToggleMusic();
  UpdateMusicIcon();
}

void AudioSwitchesUI::OnClickToggleSound() {
  AudioManager::Instance().ToggleSound();
  UpdateSoundIcon();
}

void AudioSwitchesUI::UpdateMusicIcon() {
  _musicIconImage->SetSprite(AudioManager::Instance().IsMusicEnabled() ? _musicEnabledIcon : _musicDisabledIcon);
}

void AudioSwitchesUI::UpdateSoundIcon() {
  _soundIconImage->SetSprite(AudioManager::Instance().IsSoundEnabled() ? _soundEnabledIcon : _soundDisabledIcon);
}

}  // namespace bk
