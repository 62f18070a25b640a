/*
 * Builds small worlds from inline YAML and checks how objects wake, update, copy, change scene and
 * die, along with events, coroutine sequences and tweens. Probes write their lifecycle calls to
 * one shared trace, which the fixture clears at the start and Trace() empties as it reads, so a
 * check sees what happened since the last read. Showing an object wakes its probes within the
 * call, but first frames, updates and the removal of destroyed objects wait until the test
 * advances the world, mostly with Frames or RunFor.
 */
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/content/action.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace bk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;

/// Writes down its lifecycle calls.
class Probe : public Component {
 public:
  // These names are part of the content format: YAML writes "mood: Wild", and the error for an
  // unknown mood lists them.
  enum class Mood { Calm, Wild };
  struct Note {
    Ref<Entity> about;
    Mood mood = Mood::Calm;
    AUTHORED_RECORD(Note, about, mood)
  };

  void Add(int amount) { value += amount; }

  int value = 0;
  // Left out of the AUTHORED list below, so a copy starts again from 0 whatever the original
  // holds.
  int runTimeOnly = 0;
  // Serves both creation and first frames; a larger number comes later, and equal numbers keep the
  // order of the tree.
  int order = 0;
  bool hidesItself = false;
  Ref<Probe> other;
  Template<Probe> spawns;
  std::vector<std::shared_ptr<Note>> notes;
  std::vector<Action> actions;
  Event<int> OnPing;
  std::function<void()> whenDestroyed;

 private:
  // Reads the name at the time of the call, so a renamed object appears under two names in one
  // trace.
  void Say(const std::string& call) const { trace.push_back(GetEntity().Name() + " " + call); }

  int CreationOrder() const override { return order; }
  int FirstFrameOrder() const override { return order; }
  void OnCreate() override { Say("create"); }
  void OnEnable() override {
    Say("enable");
    // Hiding from inside the enable call stops the walk down the tree: a child that comes after
    // this probe is not enabled.
    if (hidesItself) GetEntity().Hide();
  }
  void OnFirstFrame() override {
    Say("first");
    // The spawned object is created and enabled within Spawn, before SetName, so the trace has "x
    // create" and "x enable" but "spawned first".
    if (spawns) spawns.Spawn().GetEntity().SetName("spawned");
  }
  void OnFrame() override { Say("frame"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override {
    Say("destroy");
    // Runs after the probe's own "destroy" entry, so whatever the callback sets off is traced
    // behind it.
    if (whenDestroyed) whenDestroyed();
  }

  // The fields listed here can be set from YAML and are carried over by a copy with their present
  // values, not their authored ones.
  AUTHORED(Probe, Component, value, order, hidesItself, other, spawns, notes, actions)
};

// Naming Add here makes "Probe.Add" callable from authored actions; a method that is not named is
// an unknown action.
REGISTER_TYPE(Probe, Add)

class Only final : public Component, public Singleton<Only> {
  // A failed claim leaves "second" in the trace, which shows that an earlier instance had not yet
  // given up its place.
  void OnCreate() override { trace.push_back(ClaimInstance() ? "only in " + Scenes::ActiveName() : "second"); }

  AUTHORED(Only, Component)
};
REGISTER_TYPE(Only)

class SceneTest : public EngineFixture {
 protected:
  SceneTest() { trace.clear(); }

  static std::vector<std::string> Trace() { return std::exchange(trace, {}); }
  Probe& SpawnProbe() { return SpawnYaml("Probe: {}").Get<Probe>(); }
};

TEST_F(SceneTest, HiddenObjectsComeToLifeWhenFirstShownAndHidingReachesTheSubtree) {
  // b is not inactive itself; it sleeps because a above it does, so showing a must wake both.
  const Template<> tree = MakeTemplate("children: {a: {active: false, Probe: {}, children: {b: {Probe: {}}}}}");
  // The template already holds the probes; what waits for the first Show is their OnCreate.
  EXPECT_NE(tree->FindInChildren<Probe>(), nullptr);
  Entity& a = *tree.Spawn().FindChild("a");
  Frames();
  EXPECT_THAT(Trace(), IsEmpty());

  a.Show();
  EXPECT_THAT(Trace(), ElementsAre("a create", "b create", "a enable", "b enable"));
  Frames();
  EXPECT_THAT(Trace(), ElementsAre("a first", "b first", "a frame", "b frame"));
  a.Hide();
  // On this second showing nothing is created again, and b stays silent because a hides itself
  // before b's turn.
  a.Get<Probe>().hidesItself = true;
  a.Show();
  Frames();
  EXPECT_THAT(Trace(), ElementsAre("a disable", "b disable", "a enable", "a disable"));
}

TEST_F(SceneTest, ALateClassFollowsAllElseAndWhatFirstFramesSpawn) {
  Content::Instance().Provide("templates/x.yaml", "Probe: {}");
  // late stands first in the tree but has order 1. The x that a spawns in its first frame has
  // order 0, so it still gets its own first frame ahead of late. No "frame" entry is expected,
  // since the frame that loads a scene does not update it yet.
  Content::Instance().Provide("scenes/S.yaml", "children: {late: {Probe: {order: 1}}, a: {Probe: {spawns: x}}}");
  Scenes::Load("S");
  Frames();
  EXPECT_THAT(Trace(), ElementsAre("a create", "a enable", "late create", "late enable", "a first", "x create",
                                   "x enable", "spawned first", "late first"));
}

TEST_F(SceneTest, ADoomedObjectStillHearsEventsButGetsNoUpdateAndThenReadsAsNone) {
  // Disabled so that it adds no "frame" entries of its own; it can raise events all the same.
  Probe& speaker = SpawnYaml("Probe: {enabled: false}").Get<Probe>();
  const Ref<Probe> probe = *SpawnYaml("children: {a: {Probe: {}}}").FindInChildren<Probe>();
  int heard = 0;
  speaker.OnPing.Subscribe(probe.Get(), [&heard] { ++heard; });
  Frames();
  Trace();

  probe->GetEntity().Parent()->Destroy();
  // Destroy has only marked the tree at this point, so the subscriber still hears this one. Frames
  // then removes it, and the second raise reaches nobody.
  speaker.OnPing.Raise(1);
  Frames();
  speaker.OnPing.Raise(1);
  EXPECT_THAT(Trace(), ElementsAre("a disable", "a destroy"));
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(probe);
}

TEST_F(SceneTest, NoHandlerBringsATreeBackOnceItIsBeingDestroyed) {
  Probe& going = SpawnYaml("{Probe: {}, children: {child: {Probe: {}}}}").Get<Probe>();
  Entity& tree = going.GetEntity();
  const Ref<Entity> child = tree.FindChild("child");
  const Ref<Entity> adopted = SpawnProbe().GetEntity();
  tree.SetName("tree");
  adopted->SetName("adopted");
  // Tries four ways to rescue or extend a tree from inside its own destruction: showing it,
  // spawning under it, moving a child out and moving a stranger in. The spawned probe leaves no
  // entry, the child dies anyway, and the adopted object is disabled and destroyed with the rest.
  going.whenDestroyed = [&] {
    tree.Show();
    MakeTemplate("Probe: {}").SpawnUnder(tree);
    child->SetParent(nullptr);
    adopted->SetParent(&tree);
  };
  Frames();
  Trace();
  tree.Destroy();
  // Called directly instead of through Frames, so that no update of the adopted probe gets into
  // the trace.
  World::Instance().RemoveDoomed();
  EXPECT_THAT(Trace(), ElementsAre("tree disable", "child disable", "tree destroy", "adopted disable", "child destroy",
                                   "adopted destroy"));
  EXPECT_THAT(World::SceneRoots().Children(), IsEmpty());
}

TEST_F(SceneTest, AChildTakenOutOfADoomedTreeInTimeLivesOn) {
  Entity& tree = SpawnYaml("children: {a: {Probe: {}}}");
  tree.Destroy();
  // First frames run while a still hangs in the doomed tree. Over this pass and the frame below, a
  // must be created and get its first frame exactly once, and must not be disabled in between.
  World::Instance().RunFirstFrames();
  tree.FindChild("a")->SetParent(nullptr);
  Frames();
  EXPECT_THAT(Trace(), ElementsAre("a create", "a enable", "a first", "a frame"));
}

TEST_F(SceneTest, WhatALeavingSceneSpawnsGoesWithItAndAllBeforeTheNextIsCreated) {
  Content::Instance().Provide("scenes/S.yaml", "children: {a: {Only: {}}}");
  SpawnYaml("Only: {}");
  // The dying probe spawns another into the leaving scene, and that one must be destroyed too,
  // while the singleton can still be reached.
  SpawnProbe().whenDestroyed = [this] { SpawnProbe().whenDestroyed = [] { EXPECT_NE(Only::TryInstance(), nullptr); }; };
  Scenes::Load("S");
  Frames();
  // Being last, this entry shows that the old scene was gone before the new one was created;
  // "second" would mean that the old Only still held its claim.
  EXPECT_EQ(Trace().back(), "only in S");
  EXPECT_EQ(World::FindFirst<Probe>(Hidden::Include), nullptr);
}

TEST_F(SceneTest, ACopyRemapsInnerReferencesKeepsOuterOnesAndDropsRunTimeState) {
  Probe& outside = SpawnProbe();
  // b is inside the copied tree, so the field, the note and both actions must point to the copy's
  // own b. The reference from b to outside leaves the tree and must stay as it is.
  Probe& original = SpawnYaml(R"(
Probe: {other: b, notes: [{about: b, mood: Wild}], actions: [{call: Probe.Add, on: b, with: 5}, {hide: b}]}
children: {b: {Probe: {}}})")
                        .Get<Probe>();
  original.value = original.runTimeOnly = 7;
  original.other->other = outside;
  original.OnPing.Subscribe(&outside, [] { FAIL() << "subscribers were copied"; });

  Probe& copy = Spawn(original);
  copy.OnPing.Raise(0);
  // Adds 5 to the copied b, then hides it, so the original b has to stay live.
  for (const Action& action : copy.actions) action.Invoke();
  EXPECT_EQ(copy.value, 7);
  EXPECT_EQ(copy.runTimeOnly, 0);
  EXPECT_EQ(copy.other->other, &outside);
  EXPECT_EQ(copy.other->value, 5);
  EXPECT_FALSE(copy.other->IsLive());
  EXPECT_TRUE(original.other->IsLive());
  EXPECT_EQ(copy.notes[0]->about, &copy.other->GetEntity());
  EXPECT_EQ(copy.notes[0]->mood, Probe::Mood::Wild);
  EXPECT_EQ(original.notes[0]->about, &original.other->GetEntity());
}

TEST_F(SceneTest, FacingLeftMirrorsChildrenAndAWorldAngleUndoesIt) {
  Entity& unit = SpawnYaml("{position: [10, 0], children: {hand: {position: [1, 2]}}}");
  Entity& hand = *unit.FindChild("hand");
  unit.SetRotation(Rotation::Facing(true));
  // The mirror flips the child's x offset but not its y: 10 - 1 = 9 and 0 + 2 = 2.
  EXPECT_EQ(hand.Position(), Vec2(9, 2));
  hand.SetRotation(Rotation(-30));
  EXPECT_EQ(hand.GetRotation(), Rotation(330));
  // Compares the hand's x axis in the world, which must point along -30 degrees although its
  // parent is mirrored.
  EXPECT_LT(Distance(hand.LocalToWorld().x, DirectionOf(-30)), 1e-5);
}

TEST_F(SceneTest, AHeldLoadStopsShortAndASceneIsFreshEachTime) {
  Content::Instance().Provide("scenes/S.yaml", "children: {a: {Probe: {value: 1}}}");
  const Ref<Probe> old = SpawnProbe();
  const Ref<Entity> kept = SpawnYaml("{}");
  World::KeepAcrossScenes(*kept);
  const auto load = Scenes::LoadInBackground("S");
  load->AllowActivation(false);
  Frames(3);
  // While activation is withheld, progress stays at 0.9 and the old scene lives on, however many
  // frames pass.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9F);
  EXPECT_TRUE(old);

  load->AllowActivation(true);
  Frames();
  EXPECT_TRUE(load->IsDone() && kept && !old);
  // Changes the live object only; the next load reads the content again and gets 1.
  World::FindFirst<Probe>()->value = 2;
  Scenes::Load("S");
  Frames();
  EXPECT_EQ(World::FindFirst<Probe>()->value, 1);
}

TEST_F(SceneTest, OverridesMergeRemoveAndInsert) {
  Content::Instance().Provide("templates/b.yaml",
                              "children: {a: {children: {deep: {Probe: {value: 1, order: 2}}}}, gone: {}}");
  // The path a/deep changes value and leaves order at 2, ~ removes gone, and "before: a" puts new
  // at the front, which leaves two children.
  const Template<> derived =
      MakeTemplate("{base: b, children: {a/deep: {Probe: {value: 3}}, gone: ~, new: {before: a}}}");
  ASSERT_EQ(derived->Children().size(), 2);
  EXPECT_EQ(derived->Children()[0]->Name(), "new");
  EXPECT_EQ(derived->FindInChildren<Probe>()->value, 3);
  EXPECT_EQ(derived->FindInChildren<Probe>()->order, 2);
}

TEST_F(SceneTest, FaultsInContentNameFileAndLine) {
  // The row with two objects named x expects a complaint that the name is ambiguous, as a and b
  // each hold one.
  const std::pair<const char*, const char*> cases[] = {
      {"Probe: {valeu: 1}", "no field \"valeu\""},
      {"Probe: {value: 1.5}", "whole number"},
      {"Prob: {}", "unknown component"},
      {"Probe: {other: Nobody}", "no object \"Nobody\""},
      {"Probe: {spawns: nothing}", "no template"},
      {"Probe: {notes: [{mood: Sad}]}", "Calm, Wild"},
      {"Probe: {actions: [{call: Probe.Sub}]}", "unknown action"},
      {"Probe: {actions: [{call: Probe.Add}]}", "takes an argument"},
      {"{Probe: {other: x}, children: {a: {children: {x: {}}}, b: {children: {x: {}}}}}", "could be"},
      {"layer: Nowhere", "no layer"},
      {"base: nothing", "no template or scene"},
  };
  for (const auto& [yaml, message] : cases) {
    const Template<> faulty = MakeTemplate(std::string("# A comment.\n") + yaml);
    EXPECT_THAT([&] { faulty.Root(); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:2: "), HasSubstr(message))));
  }
}

TEST_F(SceneTest, AnEventSurvivesChangesDuringARaise) {
  Probe& a = SpawnProbe();
  Probe& b = SpawnProbe();
  std::string order;
  // This handler must be off the list before it runs, or its nested raise would call it again
  // without end. The nested raise reaches "joined" with 1; the outer one then skips b, who has
  // left, and the newcomer, who joined too late for it.
  a.OnPing.SubscribeOnce(&a, [&](int depth) {
    order += "once ";
    a.OnPing.Unsubscribe(&b);
    a.OnPing.Subscribe(&a, [&](int at) { order += "joined" + std::to_string(at) + " "; });
    a.OnPing.Raise(depth + 1);
  });
  a.OnPing.Subscribe(&b, [&] { order += "left "; });
  a.GetEntity().Hide();  // Hidden subscribers hear it too.
  a.OnPing.Raise(0);
  EXPECT_EQ(order, "once joined1 ");
}

Task<int> Answer() {
  // Even a wait of zero seconds suspends, so the caller of Run still sees the value 1.
  co_await Seconds(0);
  co_return 42;
}

Sequence CountAndHide(Probe* probe) {
  probe->value = 1;
  probe->value = co_await Answer();
  // Hiding ends the sequence, and showing the probe again does not revive it. The body runs on to
  // its next wait, and the -1 is never written.
  probe->GetEntity().Hide();
  probe->GetEntity().Show();
  co_await NextFrame();
  probe->value = -1;
}

TEST_F(SceneTest, ASequenceRunsToItsFirstWaitAndEndsWithItsOwnersDisabling) {
  Probe& probe = SpawnProbe();
  const SequenceHandle sequence = probe.Run(CountAndHide(&probe));
  EXPECT_EQ(probe.value, 1);
  Frames(3);
  EXPECT_EQ(probe.value, 42);
  EXPECT_FALSE(sequence.IsRunning());

  probe.GetEntity().Hide();
  // On a hidden owner the sequence does not even begin, or value would be 1.
  probe.Run(CountAndHide(&probe));
  EXPECT_EQ(probe.value, 42);
}

/// Stands for a web request, which is cancelled by being destroyed.
class Endless final : public Wait {
 public:
  ~Endless() override { trace.emplace_back("cancelled"); }
  bool IsOver() override { return false; }
};

Task<int> Request() {
  // The awaited temporary lives in the coroutine's frame, so destroying the suspended coroutine
  // runs its destructor. Here that has to pass through two coroutines, AwaitRequest and this one.
  co_await Endless();
  co_return 0;
}

Sequence AwaitRequest() { co_await Request(); }

TEST_F(SceneTest, WhatASequenceAwaitsIsCancelledWithItsOwner) {
  Probe& probe = SpawnProbe();
  probe.Run(AwaitRequest());
  Frames(2);
  EXPECT_THAT(Trace(), testing::Not(testing::Contains("cancelled")));
  probe.SetEnabled(false);
  EXPECT_THAT(Trace(), testing::Contains("cancelled"));
}

Sequence NoteHeightAtEndOfFrame(const RectTransform* rect, float* height) {
  // Both pointers are used after the suspension, so what they point to must outlive the wait.
  co_await EndOfFrame();
  *height = rect->Size().y;
}

TEST_F(SceneTest, TheEndOfTheFrameComesAfterLayout) {
  Entity& canvas = SpawnYaml(R"(
{Canvas: {}, Probe: {}, children: {list: {RectTransform: {size: 1}, VerticalLayout: {}, ContentFitter: {height: true},
                                          children: {row: {RectTransform: {size: 30}}}}}})");
  Frames();
  Entity& list = *canvas.FindChild("list");
  // A second row of 30 makes the list 60 high. Read before the frame's layout, the height would
  // still be that of one row.
  Spawn(*list.FindChild("row"), {&list});
  float height = 0;
  canvas.Get<Probe>().Run(NoteHeightAtEndOfFrame(&list.Get<RectTransform>(), &height));
  Frames();
  EXPECT_EQ(height, 60);
}

TEST_F(SceneTest, PausingStopsGameTimeOnlyAndATweenEndsNoLaterThanAWait) {
  Probe& probe = SpawnProbe();
  Entity& entity = probe.GetEntity();
  float xAfterWait = 0;
  TweenPosition(entity, {4, 0}, 0.5F);
  probe.RunAfter(0.5F, [&] { xAfterWait = entity.Position().x; });
  TweenScale(entity, 2, 0.5F).InRealTime();

  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(entity.LocalScale(), Vec2(2));
  EXPECT_EQ(entity.Position().x, 0);

  Time::SetScale(1);
  Frames(1, 60);  // A stall counts as a quarter of a second.
  // A quarter of a second is half the tween, which by then has covered three quarters of the way,
  // as it slows towards its end: 4 * 0.75 = 3.
  EXPECT_FLOAT_EQ(entity.Position().x, 3);
  RunFor(0.3);
  // Both last half a second, and the callback must already find the tween at its end.
  EXPECT_EQ(xAfterWait, 4);
}

TEST_F(SceneTest, ATweenEndsWithItsOwner) {
  Entity& target = SpawnYaml("{}");
  Entity& owner = SpawnYaml("{}");
  // The owner is not the object that moves. Its destruction at half time stops the target near
  // 0.75 and must not count as completion.
  TweenPosition(target, {1, 0}, 1).OwnedBy(owner).OnComplete([] { FAIL(); });
  owner.DestroyAfter(0.5F);
  RunFor(2);
  EXPECT_NEAR(target.Position().x, 0.75, 0.02);
}

}  // namespace
}  // namespace bk
