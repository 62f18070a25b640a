/*
 * Lays out canvases written in YAML and compares the resulting rectangles, line breaks and letters
 * with values worked out by hand. World bounds and positions are in screen pixels with y pointing
 * up, while authored sizes, Size() and AnchoredPosition() are in canvas units, two pixels each on
 * the fixture's screen.
 */
#include "engine/render/screen.h"
#include "engine/scene/spawn.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace bk {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, AuthoredRectanglesLandWhereTheySay) {
  // For the first row, x runs from 8 * 2 = 16 to (8 + 64) * 2 = 144, and y from 704 - 48 = 656 to
  // 720 - 16 = 704. The second shows that an inset goes left, top, right, bottom, and that size
  // has no effect where the anchor fills.
  const std::pair<std::string, Rect> cases[] = {
      {"RectTransform: {anchor: top-left, at: [8, -8], size: [64, 24]}", {{16, 656}, {144, 704}}},
      {"RectTransform: {anchor: fill, inset: [1, 2, 3, 4], size: 50}", {{2, 8}, {1274, 716}}},
      {"RectTransform: {anchor: fill-bottom, size: 40}", {{0, 0}, {1280, 80}}},
      {"RectTransform: {anchor: bottom-right, inset: 10, size: 20}", {{1220, 20}, {1260, 60}}},
      {"Image: {sprite: icons/coin}", {{608, 328}, {672, 392}}},
      {"Image: {sprite: ui/panel}", {{0, 0}, {1280, 720}}},
      {"Text: {text: Hello}", {{0, 0}, {1280, 720}}}};
  for (const auto& [yaml, bounds] : cases) {
    SCOPED_TRACE(yaml);
    MakeCanvas("  A: {" + yaml + "}");
    EXPECT_THAT(At("A").WorldBounds().min, IsNear(bounds.min.x, bounds.min.y));
    EXPECT_THAT(At("A").WorldBounds().max, IsNear(bounds.max.x, bounds.max.y));
  }
}

TEST_F(LayoutTest, TheCanvasFollowsTheScreensShape) {
  MakeCanvas("  A: {RectTransform: {anchor: top-right, size: 10}}");
  Screen::SetSize({1024, 768});
  Frames();
  // The scale is the smaller of the ratios to 640 x 360: here 1024 / 640 = 1.6, which leaves 768 /
  // 1.6 = 480 units of height. On the wide screen below it is 1080 / 360 = 3, so A's 10 units take
  // 30 pixels.
  EXPECT_THAT(canvas->Get<RectTransform>().Size(), IsNear(640, 480));
  Screen::SetSize({2520, 1080});
  Frames();
  EXPECT_THAT(canvas->Get<RectTransform>().Size(), IsNear(840, 360));
  EXPECT_THAT(At("A").WorldBounds().min, IsNear(2490, 1050));
}

TEST_F(LayoutTest, PlacingReparentingAndCopyingSurviveTheNextLayout) {
  MakeCanvas(R"(
  Left: {RectTransform: {anchor: left, size: 100}, children: {A: {RectTransform: {anchor: top, inset: 3, size: 20}}}}
  Right: {RectTransform: {anchor: bottom-right, size: 50}})");
  RectTransform& rect = At("Left/A");
  rect.GetEntity().SetPosition({300, 200});
  rect.GetEntity().SetParent(canvas->FindChild("Right"));
  RectTransform& copy = Spawn(rect, {.parent = canvas->FindChild("Left"), .position = Vec2(40, 50)});
  // Two frames, so that a layout which pulled either rectangle back to its authored place would
  // show.
  Frames(2);
  EXPECT_THAT(rect.Position(), IsNear(300, 200));
  // Right covers x from 1180 to 1280 and y from 0 to 100, so its top centre is (1230, 100). That
  // gives (300 - 1230) / 2 = -465 and (200 - 100) / 2 = 50.
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(-465, 50));
  EXPECT_THAT(copy.Position(), IsNear(40, 50));
  EXPECT_THAT(copy.Size(), IsNear(20, 20));
}

TEST_F(LayoutTest, ABarFillsByItsAnchorFromNothing) {
  MakeCanvas("  Bar: {base: ui/progress-bar}");
  RectTransform& fill = At("Bar/Track/Fill");
  // A share of 0 must give a width of exactly nothing, with no minimum left over.
  for (const float share : {0.0F, 0.5F}) {
    fill.SetAnchorMax({share, 1});
    EXPECT_NEAR(fill.Size().x, At("Bar/Track").Size().x * share, 0.01);
  }
}

TEST_F(LayoutTest, NestedGroupsFitAtOnceWithoutTheHiddenAndTheDoomed) {
  MakeCanvas(R"(
  Column:
    RectTransform: {anchor: bottom-left}
    VerticalLayout: {spacing: 2, padding: 5, align: left}
    children:
      Row:
        HorizontalLayout: {spacing: 4}
        children:
          A: {RectTransform: {size: [10, 20]}}
          Doomed: {RectTransform: {size: 99}}
          Hidden: {active: false, RectTransform: {size: 99}}
          B: {RectTransform: {size: [30, 10]}}
      Grid:
        RectTransform: {width: 25}
        GridLayout: {cell: 10, spacing: 5}
        children: {A: {Image: {}}, B: {Image: {}}, C: {Image: {}}})");
  // Destroy only marks the object, so it is still a child when the layout runs and has to be
  // passed over there.
  canvas->FindChild("Column/Row/Doomed")->Destroy();
  At("Column").ForceLayout();
  // The row is 10 + 4 + 30 = 44 wide and 20 high; the grid fits two cells of 10 into 25, so three
  // cells make two lines, 25 high. With the padding that gives 44 + 10 = 54 by 20 + 2 + 25 + 10 =
  // 57.
  EXPECT_THAT(At("Column").Size(), IsNear(54, 57));
  // x is 5 + 10 + 4 = 19. The row's bottom is at 57 - 5 - 20 = 32, and B, half as high as the row,
  // is centred 5 above it.
  EXPECT_THAT(At("Column/Row/B").WorldBounds().min / 2.0F, IsNear(19, 37));
  EXPECT_THAT(At("Column/Grid/C").WorldBounds().min / 2.0F, IsNear(5, 5));
}

TEST_F(LayoutTest, TextWrapsThenShrinksThenOverflowsOrIsCut) {
  MakeCanvas(R"(
  Plain: {RectTransform: {size: [60, 28]}, Text: {}}
  Cut: {RectTransform: {size: [60, 14]}, Text: {ellipsis: true}}
  Grown: {RectTransform: {width: 60}, Text: {}})");
  auto& text = At<Text>("Plain");
  text.SetText("Hold the town hall");
  EXPECT_EQ(text.Layout().lines.size(), 2);
  EXPECT_EQ(text.Layout().fontSize, 12);
  text.SetText("Überwältigend");
  // Counts letters, not bytes: the two umlauts take two bytes each in UTF-8. A single word cannot
  // wrap, so the font shrinks instead.
  EXPECT_EQ(text.Layout().lines.at(0).letters.size(), 13);
  EXPECT_LT(text.Layout().fontSize, 12);
  EXPECT_FALSE(text.Overflows());

  for (const char* name : {"Plain", "Cut", "Grown"}) {
    At<Text>(name).SetText("Hold the town hall through every one of the long nights that are still to come");
    // Cut drops what does not fit and Grown has no fixed height, which leaves Plain as the one
    // that overflows.
    EXPECT_EQ(At<Text>(name).Overflows(), name == std::string("Plain")) << name;
  }
  EXPECT_EQ(At<Text>("Cut").Layout().lines.back().letters.back().code, U'…');
  EXPECT_GT(At("Grown").Size().y, 60);
}

TEST_F(LayoutTest, ColourTagsWorkOnlyWhereAskedFor) {
  MakeCanvas(R"(
  Tagged: {Text: {text: "a<color=#ff0000>b</color><c", colorTags: true}}
  Literal: {Text: {text: "<color=#ff0000>b"}})");
  const auto& letters = At<Text>("Tagged").Layout().lines.at(0).letters;
  // The letters are a, b, < and c: a tag that is never closed with > stays as text.
  ASSERT_EQ(letters.size(), 4);
  EXPECT_EQ(letters[1].color, (Color{1, 0, 0}));
  EXPECT_FALSE(letters[2].color);
  // With tags off, the 15 characters of the tag are shown along with the b.
  EXPECT_EQ(At<Text>("Literal").Layout().lines.at(0).letters.size(), 16);
}

}  // namespace
}  // namespace bk
