#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"

namespace bk {

/// A full screen that plays a few frames and reveals its result on one of them. A tap before that skips to the end, and
/// a tap after it closes the screen.
class RevealScreenUI : public Component {
 public:
  void OnClickBackground();

 protected:
  /// Plays these in place of the authored frames.
  void SetAnimation(std::vector<Picture> frames, float fps, int revealFrameIndex);
  /// The last frame is up, by playing or by skipping.
  virtual void AnimationPlayed() {}
  /// The player has tapped it away.
  virtual void OnClosed() {}

 private:
  void OnEnable() override { ShowFrame(0); }
  void OnFrame() override;
  void ShowFrame(int index);
  void SkipAnimation();
  void Destroy();
  int LastFrame() const;

  Ref<AudioSource> _audioSource;
  Ref<Image> _animationImage;
  std::vector<Picture> _frames;
  float _fps = 0;
  int _revealFrameIndex = 0;
  /// What the reveal shows: the result, and the hint that a tap now leaves.
  Ref<Entity> _result;

  int _currentFrame = 0;
  float _timer = 0;

  AUTHORED(RevealScreenUI, Component, _audioSource, _animationImage, _frames, _fps, _revealFrameIndex, _result)
};

}  // namespace bk
