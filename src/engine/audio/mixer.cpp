/*
 * Plays sounds through OpenAL, on the speakers or into a loopback device that moves when rendered.
 * NewVoice decides how a sound is fed: short ones share a buffer that the mixer decodes once and
 * keeps, while longer ones get their own decoder, from which Voice::Update queues small pieces. A
 * voice is silent until its first Update, which sets its controls and feeds it before starting it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>

namespace bk {
namespace {

/// Shorter sounds are decoded once and kept; longer ones are streamed.
constexpr float kLongestKeptSeconds = 5;
// Two seconds are queued, to play through a scene load, in pieces small enough not to cost a frame.
constexpr float kPieceSeconds = 0.125F;
constexpr int kQueuedPieces = 16;

// OpenAL copies the samples, so the vector can go once this returns. The caller takes over the
// buffer.
ALuint NewBuffer(const SoundDecoder& decoder, const std::vector<std::int16_t>& samples) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), decoder.SampleRate());
  return buffer;
}

// OpenAL only lets go of buffers that it has finished playing, so the count of those is asked for
// first.
void DeletePlayedPieces(ALuint source) {
  ALint played = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
  for (ALuint buffer = 0; played > 0; --played) {
    alSourceUnqueueBuffers(source, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

}  // namespace

Voice::~Voice() {
  if (_stream) {
    // Stopping marks all queued pieces as played, so they can all be unqueued and deleted. A kept
    // buffer belongs to the mixer and stays.
    alSourceStop(_source);
    DeletePlayedPieces(_source);
  }
  alDeleteSources(1, &_source);
}

void Voice::Update(const Controls& controls) {
  alSourcef(_source, AL_GAIN, controls.gain);
  alSourcef(_source, AL_PITCH, controls.pitch);
  // Stereo speakers stand 30 degrees to each side, where the sine is a half.
  const float across = controls.pan / 2;
  // This puts the source on a unit circle in front of the listener: pan 1 gives x = 0.5 and z =
  // -0.87, which is 30 degrees to the right.
  alSource3f(_source, AL_POSITION, across, 0, -std::sqrt(1 - across * across));
  // Feeding comes before the checks below, since a new stream with an empty queue would count as
  // ended and never start.
  if (_stream) FeedStream();

  // This also restarts a stream that ran dry during a stall.
  const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
  if (controls.paused && isPlaying) alSourcePause(_source);
  // A new source is in its initial state, not stopped, so this starts it; it also resumes a paused
  // one.
  if (!controls.paused && !isPlaying && !HasEnded()) alSourcePlay(_source);
}

// A stream also stops when it merely runs dry, so its end is told by a queue that stays empty
// after feeding.
bool Voice::HasEnded() const { return _stream ? Query(AL_BUFFERS_QUEUED) == 0 : Query(AL_SOURCE_STATE) == AL_STOPPED; }

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

void Voice::FeedStream() {
  DeletePlayedPieces(_source);
  for (int queued = Query(AL_BUFFERS_QUEUED); queued < kQueuedPieces; ++queued) {
    auto samples = _stream->Read(kPieceSeconds);
    // Rewinding happens once per piece, so a file that yields nothing even from its start ends the
    // feeding instead of looping here forever.
    if (samples.empty() && _loop) {
      _stream->Rewind();
      samples = _stream->Read(kPieceSeconds);
    }
    if (samples.empty()) return;
    const ALuint piece = NewBuffer(*_stream, samples);
    alSourceQueueBuffers(_source, 1, &piece);
  }
}

struct Mixer::Native {
  explicit Native(ALCdevice* opened) : device(opened, alcCloseDevice) {}

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  // Declared after the device so that it is destroyed first: a context has to go before its device
  // is closed.
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
  // The game is flat; filters that place sounds around the head would only colour it.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Start(std::make_unique<Native>(alcOpenDevice(nullptr)), kAttributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  constexpr ALCint kAttributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return Start(std::make_unique<Native>(alcLoopbackOpenDeviceSOFT(nullptr)), kAttributes);
}

std::unique_ptr<Mixer> Mixer::Start(std::unique_ptr<Native> native, const int* attributes) {
  if (native->device) native->context.reset(alcCreateContext(native->device.get(), attributes));
  // Covers both a device that didn't open and a context that couldn't be created; Native releases
  // whatever was opened.
  if (!native->context) return nullptr;
  alcMakeContextCurrent(native->context.get());
  // The gain given to a voice already includes the fade with distance, so OpenAL adds none.
  alDistanceModel(AL_NONE);
  return std::unique_ptr<Mixer>(new Mixer(std::move(native)));
}

Mixer::Mixer(std::unique_ptr<Native> native) : _native(std::move(native)) {}

Mixer::~Mixer() {
  // Deleting buffers needs the context to be current, so it is released only afterwards, before
  // _native destroys it.
  for (const auto& [file, buffer] : _decoded) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

std::unique_ptr<Voice> Mixer::NewVoice(SoundFile& file, bool loop) {
  ALuint source = 0;
  alGenSources(1, &source);
  // The name stays 0 when OpenAL has no source to give.
  if (source == 0) return nullptr;
  std::unique_ptr<Voice> voice(new Voice(source, loop));

  if (file.Length() > kLongestKeptSeconds) {
    // AL_LOOPING stays off for a stream, as it would repeat the queued pieces; FeedStream rewinds
    // the decoder instead.
    voice->_stream = file.Open();
    return voice;
  }
  // A new entry starts at 0, which is never the name of a real buffer, so it means not decoded
  // yet.
  ALuint& buffer = _decoded[&file];
  if (buffer == 0) {
    SoundDecoder decoder = file.Open();
    buffer = NewBuffer(decoder, decoder.Read(decoder.Length()));
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop);
  return voice;
}

void Mixer::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void Mixer::Render(int frames, std::vector<float>& samples) {
  const std::size_t start = samples.size();
  // Each frame takes two floats, so 735 frames add 1470. Earlier samples are kept in front.
  samples.resize(start + 2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(_native->device.get(), samples.data() + start, frames);
}

}  // namespace bk
