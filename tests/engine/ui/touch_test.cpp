/*
 * Plays finger, key and text events on canvases and checks which taps, clicks and scrolls come
 * out. Handlers made by Note append a word to heard, so one list shows both what fired and in what
 * order. Touches are in screen pixels, and a rectangle without an anchor sits around kMiddle.
 */
#include "engine/base/clock.h"
#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvases.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace bk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{640, 360};

class TouchTest : public CanvasFixture {
 protected:
  // The handler keeps its own copy of the word but points back to the fixture, so it must not be
  // called after the test ends.
  auto Note(const std::string& what) {
    return [this, what] { heard.push_back(what); };
  }
  /// Ten rows, 40 high, in a view that is 100 high.
  ScrollView& MakeList() {
    std::string rows;
    // Doubled braces come out of fmt as single ones.
    for (int i = 0; i < 10; ++i) rows += fmt::format("R{}: {{RectTransform: {{size: 40}}, Button: {{}}}}, ", i);
    MakeCanvas(
        "  List: {base: ui/scroll-view, RectTransform: {size: 100}, children: {Content: {"
        "VerticalLayout: {spacing: 0, padding: 0}, children: {" +
        rows + "}}}}");
    return At<ScrollView>("List");
  }

  Object listener;
  std::vector<std::string> heard;
};

TEST_F(TouchTest, OnlyThePrimaryFingerTapsBeforeItsClickAndNotAfterADrag) {
  MakeCanvas("  A: {RectTransform: {size: [104, 36]}, Button: {}}");
  Input::Instance().OnFingerDown.Subscribe(&listener, Note("down"));
  Input::Instance().OnTap.Subscribe(&listener, Note("tap"));
  At<Button>("A").AddListener(&listener, Note("click"));
  // Touches and clicks must still work while game time stands still.
  Time::SetScale(0);
  Tap(kMiddle);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "tap", "click"));

  // Finger 7 lands first and so becomes the primary one. The tap by finger 0 then clicks the
  // button but raises no OnTap.
  Touch(Phase::Down, {100, 100}, 7);
  Tap(kMiddle);
  EXPECT_THAT(Input::PrimaryPosition(), IsNear(100, 100));
  Touch(Phase::Move, {200, 100}, 7);
  // Lifting at the starting point does not undo the drag, so finger 7 makes no tap either.
  Touch(Phase::Up, {100, 100}, 7);
  EXPECT_THAT(heard, ElementsAre("down", "down", "click"));
}

TEST_F(TouchTest, AClickRunsActionsThenASnapshotOfTheListeners) {
  MakeCanvas("  A: {RectTransform: {size: [104, 36]}, Button: {onClick: [{show: B}]}}\n  B: {active: false}");
  auto& button = At<Button>("A");
  Entity& shown = *canvas->FindChild("B");
  // The first click shows B before this listener runs. Clearing the list here does not stop
  // "second", because the click goes through a snapshot. The second tap finds no listeners but
  // still runs the action, so B ends up shown.
  button.AddListener(&listener, [&] {
    EXPECT_TRUE(shown.IsActive());
    shown.Hide();
    button.RemoveAllListeners();
  });
  button.AddListener(&listener, Note("second"));
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre("second"));
  EXPECT_TRUE(shown.IsActive());
}

TEST_F(TouchTest, APressThatIsSpoiledMakesNoClick) {
  // The paths are looked up when a spoiler runs, as the canvas is built anew for each of them.
  const std::function<void()> spoilers[] = {
      [this] { At<Button>("A").SetInteractable(false); }, [this] { At<CanvasGroup>("A").SetInteractable(false); },
      [this] { canvas->FindChild("A")->Destroy(); }, [this] { canvas->FindChild("Cover")->Show(); },
      [this] { canvas->FindChild("A")->SetLocalScale(0); }};
  for (const auto& spoil : spoilers) {
    MakeCanvas(
        "  A: {RectTransform: {size: [104, 36]}, Button: {}, CanvasGroup: {}}\n  Cover: {active: false, Image: {}}");
    At<Button>("A").AddListener(&listener, Note("click"));
    Touch(Phase::Down, kMiddle);
    spoil();
    // Still well inside the button, which is 208 x 72 pixels, so the position alone would not
    // prevent a click.
    Touch(Phase::Up, kMiddle + 4.0F);
    // Keeps an old button or cover from catching the next round's touches.
    canvas->Hide();
  }
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchTest, AHeldButtonHearsTheFingerSlideOff) {
  MakeCanvas(
      "  A: {RectTransform: {size: [104, 36]}, Button: {onPointerDown: [{show: B}], onPointerExit: [{hide: B}]}}\n  B: "
      "{active: false}");
  Touch(Phase::Down, kMiddle);
  EXPECT_TRUE(canvas->FindChild("B")->IsActive());
  // The exit must be reported while the finger is still down.
  Touch(Phase::Move, {0, 0});
  EXPECT_FALSE(canvas->FindChild("B")->IsActive());
}

TEST_F(TouchTest, RaysHitFrontToBackAcrossCanvases) {
  SpawnYaml("Camera: {}");
  Entity& top = SpawnYaml("Canvas: {sortingOrder: 1}\nImage: {}");
  MakeCanvas(R"(
  Back: {Image: {}}
  Front: {Image: {}}
  Clear: {Image: {raycast: false}}
  Masked: {RectTransform: {anchor: left, size: 10}, Mask: {}, children: {A: {RectTransform: {size: 999}, Image: {}}}})");
  Entity& menu = SpawnYaml("base: ui/world-canvas\nCanvas: {interactive: true}\nImage: {}");
  SpawnYaml("base: ui/world-canvas\nImage: {}");
  const std::vector<Entity*> hits = Canvases::Raycast(kMiddle);
  // The higher sorting order comes first, then later siblings before earlier ones, then the
  // interactive world canvas. Clear opts out, Masked is cut down to a strip at the left edge, and
  // the second world canvas is not interactive.
  ASSERT_THAT(hits, ElementsAre(&top, canvas->FindChild("Front"), canvas->FindChild("Back"), &menu));
  EXPECT_EQ(hits[1]->Layer(), Layers::Find("UI"));
  hits[1]->SetLayer(0);
  Frames();
  // A layer set by hand must survive the next frame and must not take the object out of the hits.
  EXPECT_EQ(Canvases::Raycast(kMiddle)[1]->Layer(), 0);
}

TEST_F(TouchTest, ADraggedListClicksNothingGlidesAndSpringsBack) {
  ScrollView& list = MakeList();
  At<Button>("List/Content/R1").AddListener(&listener, Note("click"));
  // The view's middle is 50 units below the top of the list, which falls in R1, between 40 and 80.
  // The drag below starts on the same row and must not click it.
  Tap(kMiddle);
  for (int i = 0; i <= 6; ++i) Touch(i == 0 ? Phase::Down : Phase::Move, kMiddle + Vec2(0, 10 * i));
  Touch(Phase::Up, kMiddle + Vec2(0, 60));
  EXPECT_THAT(heard, ElementsAre("click"));
  const float released = list.NormalizedPosition().y;
  RunFor(3);
  // The content is 400 high in a view of 100, so 0.1 stands for 30 units of gliding after the
  // release. The position is 1 at the top and falls towards 0 at the bottom.
  EXPECT_LT(list.NormalizedPosition().y, released - 0.1F);

  list.SetVerticalPosition(1);
  Touch(Phase::Down, kMiddle);
  Touch(Phase::Move, kMiddle - Vec2(0, 20));
  Touch(Phase::Move, kMiddle - Vec2(0, 200));
  // Pulled down from the top, the list may go past its end while held; after the release it
  // springs back to 1.
  EXPECT_GT(list.NormalizedPosition().y, 1.05F);
  Touch(Phase::Up, kMiddle - Vec2(0, 200));
  RunFor(1);
  EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-3);
}

TEST_F(TouchTest, FocusCentresAnItemAsFarAsTheEndsAllow) {
  ScrollView& list = MakeList();
  list.OnValueChanged.Subscribe(&listener, Note("moved"));
  list.FocusOn(At("List/Content/R5"));
  // R5 has its centre 220 units down, and the view's centre can reach 50 to 350. R9, at 380, is
  // out of reach, so the list stops at its end.
  EXPECT_THAT(At("List/Content/R5").WorldBounds().Center(), IsNear(640, 360));
  Frames(5);
  EXPECT_THAT(heard, ElementsAre("moved"));
  list.FocusOn(At("List/Content/R9"));
  EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-3);
}

TEST_F(TouchTest, AFieldTakesWholeLettersWhileItHasTheFocus) {
  MakeCanvas("  Name: {base: ui/text-field, TextInput: {maxLength: 4}}");
  Input& input = Input::Instance();
  Tap(kMiddle);
  EXPECT_TRUE(Input::WantsTextEntry());
  // The line break is dropped, and the limit of 4 counts letters, not bytes, which leaves "Zoë€".
  // Left and Backspace then remove the whole ë. The x arrives after the tap outside has taken the
  // focus away.
  input.Push(platform::TextEvent{"Z\noë€s"});
  input.Push(platform::KeyEvent{Key::Left});
  input.Push(platform::KeyEvent{Key::Backspace});
  Tap({5, 5});
  input.Push(platform::TextEvent{"x"});
  Frames();
  EXPECT_EQ(At<TextInput>("Name").GetText(), "Zo€");
  EXPECT_FALSE(Input::WantsTextEntry());
}

}  // namespace
}  // namespace bk
