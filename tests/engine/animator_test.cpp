/*
 * Checks that an animator plays clips by time and not by frame count, and that its poses reach the
 * sprite, carried children and event handlers. An animation set is provided as text, units are
 * spawned that refer to it, and time is run by exact amounts so that positions, frames and hits
 * can be worked out beforehand.
 */
#include "engine/animation/animator.h"

#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

// Gives clip events something to call, and counts the calls.
class HitCounter : public Component {
 public:
  void OnHit() { ++hits; }
  int hits = 0;

  AUTHORED(HitCounter, Component)
};

// Registering OnHit along with the type lets the YAML name it as an event.
REGISTER_TYPE(HitCounter, OnHit)

class AnimatorTest : public EngineFixture {
 protected:
  Animator& SpawnUnit() {
    // Provided before the spawn, as the animator refers to the set by name. Event times are
    // fractions of the clip: 0.3 in Attack falls at 0.03 seconds, and 1 in Death is its very end.
    Content::Instance().Provide("data/test.yaml", R"(
type: AnimationSet
sprite: enemies/flyer
default: Idle
clips:
  Idle: {offset: [0: [0, 0], 0.5: [0, 2]]}
  Attack: {length: 0.1, events: {OnHit: 0.3}}
  Death: {length: 0.1, loop: false, frames: [enemies/flyer, enemies/flyer-1], events: {OnHit: 1}})");
    return SpawnYaml(
               "{Sprite: {}, Animator: {controller: test, carries: [Hand]}, HitCounter: {}, children: {Hand: "
               "{position: [1, 0]}}}")
        .Get<Animator>();
  }
};

TEST_F(AnimatorTest, FiresOncePerLoopAtAnyFrameRateAndPlayingTheSameStateContinues) {
  // One second holds ten loops of 0.1 seconds. At 4 frames per second a frame spans 2.5 loops, so
  // one step must fire several events.
  for (const int framesPerSecond : {4, 10, 144}) {
    Animator& animator = SpawnUnit();
    for (int frame = 0; frame < framesPerSecond; ++frame) {
      // Called every frame, as game code may do. If this restarted the clip, 144 frames per second
      // would never get to the event at 0.03 seconds.
      animator.Play("Attack");
      Frames(1, 1.0 / framesPerSecond);
    }
    EXPECT_EQ(animator.Get<HitCounter>().hits, 10) << framesPerSecond;
    EXPECT_NEAR(animator.NormalizedTime(), 10, 1e-3);
    animator.PlayFromStart("Attack");
    EXPECT_EQ(animator.NormalizedTime(), 0);
  }
}

TEST_F(AnimatorTest, CarriesChildrenAndPausesWhileSwitchedOff) {
  Animator& animator = SpawnUnit();
  EXPECT_EQ(animator.CurrentState(), "Idle");
  RunFor(0.5);
  animator.SetEnabled(false);
  // Time passed while switched off must not count, so the clip stays at 0.5 and the hand at (1, 0)
  // plus the offset (0, 2).
  RunFor(0.7);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-3);
  EXPECT_LT(Distance(animator.GetEntity().FindChild("Hand")->Position(), {1, 2}), 1e-3);
}

TEST_F(AnimatorTest, APoseBringsTheDrawingIntoAViewThatItsObjectIsOutOf) {
  const Sprite& sprite = SpawnUnit().Get<Sprite>();
  const Vec2 rest = sprite.Bounds().Center();
  RunFor(0.5);
  EXPECT_LT(Distance(sprite.Bounds().Center(), rest + Vec2(0, 2)), 1e-3);
  // A tiny view at the corner of the moved drawing: it must be tested against the posed bounds,
  // not the object's position.
  EXPECT_TRUE(sprite.MayShowIn(Rect::Around(sprite.Bounds().max, Vec2(0.1F))));
  EXPECT_FALSE(sprite.MayShowIn(Rect::Around({0, 10}, Vec2(1))));
}

TEST_F(AnimatorTest, ACorpseTakesTheLookOfTheSetAndStaysOnItsLastFrame) {
  Animator& corpse = SpawnYaml("{Sprite: {}, Animator: {}, HitCounter: {}}").Get<Animator>();
  // The corpse starts with no set. The look is checked before Play or any frame, so setting the
  // controller must apply it at once.
  corpse.SetController(SpawnUnit().Controller());
  EXPECT_EQ(corpse.Get<Sprite>().GetSprite().Name(), "enemies/flyer");
  corpse.Play("Death");
  // Ten times the length of Death, so a looping clip would have fired again and left its last
  // frame.
  RunFor(1);
  EXPECT_EQ(corpse.Get<Sprite>().GetSprite().Name(), "enemies/flyer-1");
  EXPECT_EQ(corpse.Get<HitCounter>().hits, 1);
}

}  // namespace
}  // namespace bk
