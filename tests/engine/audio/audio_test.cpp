#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "support/temporary_folder.h"

namespace bk {
namespace {

constexpr double kFrame = 0.02;
constexpr float kSilence = 0.002F;

/// The loudest sample on each side.
struct Loudness {
  float left = 0;
  float right = 0;
};

/// An engine whose only sounds are two steady tones: `short` lasts 1 s, and `long`, at 6 s, is streamed.
class AudioTest : public testing::Test {
 protected:
  void Start(AudioOutput output) {
    const auto content = _folder / "content";
    std::filesystem::create_directories(content / "audio");
    for (const auto& entry : std::filesystem::directory_iterator(platform::ContentDirectory())) {
      const auto name = entry.path().filename();
      if (name != "audio") std::filesystem::create_symlink(entry.path(), content / name);
    }
    WriteTone(content / "audio/short.ogg", 1);
    WriteTone(content / "audio/long.ogg", 6);
    _engine.emplace(EngineOptions{.contentDirectory = content, .audio = output});
  }

  static void WriteTone(const std::filesystem::path& path, int seconds) {
    constexpr int kRate = 8000;
    std::vector<float> samples(std::size_t{kRate} * seconds);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(i * std::numbers::pi / 10) / 2;
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
  }

  AudioSource& Source(const std::string& fields) {
    const std::string name = fmt::format("source-{}", ++_sources);
    Content::Instance().Provide("templates/" + name + ".yaml", "AudioSource: {" + fields + "}");
    return Content::LoadTemplate<AudioSource>(name).Spawn();
  }

  /// Lets the time pass, and listens to its last frame.
  Loudness After(double seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      Audio::TakeCapture();
      _engine->Tick(kFrame);
    }
    Loudness loudness;
    const auto samples = Audio::TakeCapture();
    for (std::size_t i = 0; i < samples.size(); ++i) {
      float& side = i % 2 == 0 ? loudness.left : loudness.right;
      side = std::max(side, std::abs(samples[i]));
    }
    return loudness;
  }

  TemporaryFolder _folder;
  platform::Platform _platform{{.dataDirectory = _folder / "data"}};
  std::optional<Engine> _engine;
  int _sources = 0;
};

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
  Start(AudioOutput::Silent);
  AudioSource& source = Source("clip: short, pitch: 2, playOnEnable: true");
  EXPECT_FLOAT_EQ(source.Clip().Length(), 1);
  Time::SetScale(0);
  After(0.46);
  EXPECT_TRUE(source.IsPlaying());
  After(0.08);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THROW(Source("clip: missing"), ContentError);
}

TEST_F(AudioTest, KeptAndStreamedClipsEndOnTimeOrLoopWithoutAGap) {
  Start(AudioOutput::Capture);
  for (const std::string clip : {"short", "long"}) {
    SCOPED_TRACE(clip);
    AudioSource& once = Source("playOnEnable: true, clip: " + clip);
    const float length = once.Clip().Length();
    EXPECT_GT(After(length - 0.1).left, 0.2F);
    EXPECT_LT(After(0.2).left, kSilence);

    AudioSource& looping = Source("playOnEnable: true, loop: true, clip: " + clip);
    After(length - 0.2);
    for (int frame = 0; frame < 20; ++frame) ASSERT_GT(After(kFrame).left, 0.2F) << frame;
    looping.GetEntity().Hide();
    EXPECT_LT(After(0.1).left, kSilence);
  }
}

TEST_F(AudioTest, VolumesMultiplyAndAMutedSourcePlaysOn) {
  Start(AudioOutput::Capture);
  AudioSource& source = Source("clip: short");
  EXPECT_LT(After(0.1).left, kSilence);
  source.Play();
  const float full = After(0.2).left;

  source.SetVolume(0.5F);
  Audio::SetListenerVolume(0.5F);
  source.Stop();
  source.PlayOneShot(source.Clip(), 0.5F);
  EXPECT_NEAR(After(0.2).left / full, 0.125F, 0.02F);

  source.SetMuted(true);
  EXPECT_LT(After(0.5).left, kSilence);
  source.SetMuted(false);
  EXPECT_GT(After(0.2).left, full / 10);
  EXPECT_LT(After(0.2).left, kSilence);
}

TEST_F(AudioTest, ListenerPauseHoldsAllButThoseThatIgnoreIt) {
  Start(AudioOutput::Capture);
  Source("clip: short, playOnEnable: true");
  After(0.2);
  Audio::SetListenerPaused(true);
  EXPECT_LT(After(0.2).left, kSilence);
  Source("clip: short, playOnEnable: true, ignoreListenerPause: true");
  EXPECT_GT(After(0.2).left, 0.2F);
  After(1);
  Audio::SetListenerPaused(false);
  EXPECT_GT(After(0.6).left, 0.2F);
}

TEST_F(AudioTest, PositionalSourceFadesWithDistanceAndComesFromItsSide) {
  Start(AudioOutput::Capture);
  Entity& entity =
      Source("clip: long, playOnEnable: true, positional: true, minDistance: 2, maxDistance: 10").GetEntity();
  const auto heardFrom = [&](Vec2 position) {
    entity.SetPosition(position);
    return After(0.2);
  };
  const float near = heardFrom({0, 2}).left;
  EXPECT_NEAR(heardFrom({0, -6}).left / near, 0.5F, 0.05F);
  const Loudness fromTheRight = heardFrom({6, 0});
  EXPECT_GT(fromTheRight.right, 1.5F * fromTheRight.left);
  EXPECT_LT(heardFrom({-11, 0}).left, kSilence);
}

}  // namespace
}  // namespace bk
