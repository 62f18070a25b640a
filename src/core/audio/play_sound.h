#pragma once

#include "core/audio/audio_manager.h"

// These let content play sounds without code.

namespace bk {

/// Sounds each click of the button on its object.
class PlaySoundOnClickUI final : public Component {
 public:
  void PlaySound() const;

 private:
  void OnCreate() override;

  UiSound _sound = UiSound::Click;

  AUTHORED(PlaySoundOnClickUI, Component, _sound)
};

class PlaySoundOnEnableFX final : public Component {
  void OnEnable() override;

  FxSound _sound{};

  AUTHORED(PlaySoundOnEnableFX, Component, _sound)
};

class PlaySoundOnEnableUI final : public Component {
  void OnEnable() override;

  UiSound _sound{};

  AUTHORED(PlaySoundOnEnableUI, Component, _sound)
};

}  // namespace bk
