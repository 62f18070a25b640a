/*
 * Plays a short list of frames, shows the result on a chosen one and closes on a tap once the
 * result is up. Playing and skipping both go through ShowFrame, which reports the last frame to
 * subclasses.
 */
#include "meta/reveal/reveal_screen_ui.h"

#include "core/audio/audio_manager.h"
#include "core/utilities/lists.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(RevealScreenUI, OnClickBackground)

void RevealScreenUI::OnClickBackground() { _result->IsActiveSelf() ? Destroy() : SkipAnimation(); }

void RevealScreenUI::SetAnimation(std::vector<Picture> frames, float fps, int revealFrameIndex) {
  _frames = std::move(frames);
  _fps = fps;
  _revealFrameIndex = revealFrameIndex;
  ShowFrame(0);
  _animationImage->SetNativeSize();
}

void RevealScreenUI::OnFrame() {
  if (_currentFrame >= LastFrame()) return;
  _timer += Time::Delta();
  // At 12.5 frames per second a step is due every 0.08 seconds.
  if (_timer < 1 / _fps) return;
  // One step at most, so that a stall drops none of these few frames.
  _timer -= 1 / _fps;
  ShowFrame(_currentFrame + 1);
  // Frame 0 is put up without this test, so a result that playing should reveal needs an index of
  // 1 or more.
  if (_currentFrame == _revealFrameIndex) _result->Show();
}

void RevealScreenUI::ShowFrame(int index) {
  if (!HasIndex(_frames, index)) return;
  _currentFrame = index;
  _animationImage->SetSprite(_frames[index]);
  if (index == LastFrame()) AnimationPlayed();
}

void RevealScreenUI::SkipAnimation() {
  _result->Show();
  ShowFrame(LastFrame());
  _audioSource->Stop();
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::Click);
}

void RevealScreenUI::Destroy() {
  // Subclasses react while the entity still exists.
  OnClosed();
  GetEntity().Destroy();
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::BackClick);
}

int RevealScreenUI::LastFrame() const { return CountOf(_frames) - 1; }

}  // namespace bk
