#include "core/audio/audio_manager.h"
#include "engine/audio/audio.h"
#include "support/skirmish_fixture.h"

namespace bk {
namespace {

/// Of a stretch of the mix, as shares of full scale.
struct Loudness {
  float peak = 0;
  float average = 0;
};

class BattleSoundTest : public SkirmishFixture {
 protected:
  static constexpr float kSilence = 0.001F;

  void SetUp() override {
    options.audio = AudioOutput::Capture;
    SkirmishFixture::SetUp();
    PutHero({0, -2});
    HeroHealth().SetBaseHealth(1e6);
    RunFor(4);  // For the camera to arrive, and the night's ambience to fade in.
  }

  /// Two hosts meet right under the camera, where nothing is softened by distance.
  void JoinBattle() {
    for (float y = -3; y <= 1; ++y) {
      for (const char* kind : {"soldier", "spearman", "archer", "fire-mage"}) Troop(kind, {-1, y});
      for (const char* kind : {"marcher", "spearling", "slinger", "brute", "fuse-imp"}) Foe(kind, {1, y});
    }
  }

  Loudness Listen(double seconds) {
    RunFor(0.2);  // The mixer glides to a new volume.
    Audio::TakeCapture();
    RunFor(seconds);
    const std::vector<float> samples = Audio::TakeCapture();
    Loudness loudness;
    for (const float sample : samples) {
      loudness.peak = std::max(loudness.peak, std::abs(sample));
      loudness.average += std::abs(sample) / static_cast<float>(samples.size());
    }
    return loudness;
  }
};

TEST_F(BattleSoundTest, ABattleRisesOverTheAmbienceWithoutClipping) {
  const Loudness calm = Listen(2);
  EXPECT_GT(calm.average, kSilence);

  JoinBattle();
  const Loudness battle = Listen(4);
  EXPECT_GT(battle.average, 2 * calm.average);
  EXPECT_LT(battle.peak, 1);
}

TEST_F(BattleSoundTest, TheMusicSwitchLeavesTheBlowsAndTheSoundSwitchLeavesNothing) {
  AudioManager& audio = AudioManager::Instance();
  audio.ToggleMusic();
  EXPECT_LT(Listen(1).peak, kSilence);

  JoinBattle();
  EXPECT_GT(Listen(1).peak, 0.1);

  audio.ToggleMusic();
  audio.ToggleSound();
  EXPECT_LT(Listen(1).peak, kSilence);

  audio.ToggleSound();
  EXPECT_GT(Listen(1).peak, 0.1);
}

}  // namespace
}  // namespace bk
