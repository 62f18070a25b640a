/*
 * Requests sounds, fades and mutes from the AudioManager and reads the result off the AudioSource
 * components and the listener's volume. Effects are counted as sources in the scene, while music
 * and interface sounds are found by name. Starting in an empty scene keeps the effect count at
 * zero until a test asks for one.
 */
#include "core/audio/audio_manager.h"

#include "common/sight.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

class AudioManagerTest : public GameFixture {
 protected:
  void SetUp() override { BootToEmptyScene(); }

  static AudioManager& Sounds() { return AudioManager::Instance(); }
  static AudioSource& Source(std::string_view name) { return Sight::Find(name)->Get<AudioSource>(); }
  static std::size_t EffectsPlaying() { return World::SceneRoots().FindAllInChildren<AudioSource>().size(); }
};

TEST_F(AudioManagerTest, AnEffectPlaysTwiceAtMostAndOnlyWithinEarshot) {
  Sounds().RequestPlaySound(FxSound::Teleport, {500, 0});
  EXPECT_EQ(EffectsPlaying(), 0U);
  for (int i = 0; i < 3; ++i) Sounds().RequestPlaySound(FxSound::Teleport, {1, 0});
  EXPECT_EQ(EffectsPlaying(), 2U);
  // Once the clip has run out its source is gone, which frees a place under the limit of two.
  RunFor(Sounds().GetAudioSource(FxSound::Teleport)->Clip().Length() + 0.1);
  EXPECT_EQ(EffectsPlaying(), 0U);
  Sounds().RequestPlaySound(FxSound::Teleport, {1, 0});
  EXPECT_EQ(EffectsPlaying(), 1U);
}

TEST_F(AudioManagerTest, EverySoundIsWired) {
  // Both loops include their last name, so an enumerator added after Teleport or Upgrade would go
  // unchecked.
  for (int i = 0; i <= static_cast<int>(FxSound::Teleport); ++i) {
    EXPECT_NE(Sounds().GetAudioSource(static_cast<FxSound>(i)), nullptr) << i;
  }
  for (int i = 0; i <= static_cast<int>(UiSound::Upgrade); ++i) {
    // Stopped first, or the previous sound could still be playing and hide one that is not wired.
    Source("Audio/Interface").Stop();
    Sounds().PlayOneShotSoundManaged(static_cast<UiSound>(i));
    EXPECT_TRUE(Source("Audio/Interface").IsPlaying()) << i;
  }
}

TEST_F(AudioManagerTest, TheMusicPlaysInTheMainMenuOnly) {
  EXPECT_FALSE(Source("MenuMusic").IsPlaying());
  Game().LoadScene(kMainMenuScene);
  Frames();
  EXPECT_TRUE(Source("MenuMusic").IsPlaying());
  EnterLevel(0, 0);
  EXPECT_FALSE(Source("MenuMusic").IsPlaying());
}

TEST_F(AudioManagerTest, AFadeOutStopsItsSourceUnlessAFadeInTookOver) {
  AudioSource& night = Sounds().NightAmbienceAudioSource();
  Sounds().FadeAudioSourceOut(night, 2);
  // The fade-in takes over while the fade-out has 2 seconds to go. At 2.5 seconds both times are
  // over, so a fade-out left running would have stopped the source.
  Sounds().FadeAudioSourceIn(night, 1, 0.5F);
  RunFor(2.5);
  EXPECT_TRUE(night.IsPlaying());
  EXPECT_EQ(night.Volume(), 0.5F);
  Sounds().FadeAudioSourceOut(night, 1);
  RunFor(1.1);
  EXPECT_FALSE(night.IsPlaying());
}

TEST_F(AudioManagerTest, TheTwoSwitchesAreIndependentAndOutlastTheRun) {
  Sounds().ToggleMusic();
  EXPECT_TRUE(Sounds().DayAmbienceAudioSource().IsMuted());
  // The music switch mutes sources, the sound switch sets the listener's volume, and so neither
  // disturbs the other.
  EXPECT_EQ(Audio::ListenerVolume(), 1);
  Sounds().ToggleSound();

  Launch();
  EXPECT_TRUE(Source("MenuMusic").IsMuted());
  Sounds().ToggleMusic();
  EXPECT_FALSE(Source("MenuMusic").IsMuted());
  EXPECT_EQ(Audio::ListenerVolume(), 0);
}

}  // namespace
}  // namespace bk
