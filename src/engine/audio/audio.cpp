/*
 * Opens the mixer that the chosen output calls for and, when capturing, renders each frame's share
 * of sound into a buffer. It also hands out one shared SoundFile per path.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "platform/log.h"

namespace bk {

Audio::Audio(AudioOutput output) : _output(output) {
  if (output == AudioOutput::Silent) return;
  _mixer = output == AudioOutput::Speakers ? Mixer::OpenSpeakers() : Mixer::OpenLoopback();
  if (!_mixer) Log::Info("No sound device: playing without sound");
}

Audio::~Audio() = default;

void Audio::SetListenerVolume(float volume) {
  Audio& audio = Instance();
  audio._listenerVolume = std::clamp(volume, 0.0F, 1.0F);
  // The volume is stored even without a mixer, so reading it back gives the same value on any
  // output.
  if (audio._mixer) audio._mixer->SetMasterGain(audio._listenerVolume);
}

void Audio::EndFrame(Vec2 listenerPosition) {
  _listenerPosition = listenerPosition;
  if (_output != AudioOutput::Capture || !_mixer) return;
  // Only whole frames can be rendered, so the fraction is carried over: 0.0125 s is 551.25 frames,
  // which renders 551 and leaves 0.25 for the next call.
  _framesOwed += Time::RealDelta() * Mixer::kLoopbackRate;
  const int frames = static_cast<int>(_framesOwed);
  _framesOwed -= frames;
  _mixer->Render(frames, _capture);
}

std::shared_ptr<SoundFile> Audio::GetFile(const std::filesystem::path& path) {
  auto& file = _files[path];
  if (!file) file = std::make_shared<SoundFile>(path);
  return file;
}

}  // namespace bk
