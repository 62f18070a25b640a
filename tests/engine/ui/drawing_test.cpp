/*
 * Adds up the area of the triangles drawn for the screen, to check that partial fills, masks and
 * transparent groups leave out what they should.
 */
#include "engine/render/renderer.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace bk {
namespace {

using CanvasDrawingTest = CanvasFixture;

/// In square canvas units.
float CoveredArea(const DrawList& list) {
  float area = 0;
  const auto corner = [&list](std::size_t i) { return list.Vertices()[list.Indices()[i]].corner.position / 2.0F; };
  for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
    const Vec2 a = corner(i + 1) - corner(i);
    const Vec2 b = corner(i + 2) - corner(i);
    // Half the cross product of two sides; the absolute value makes the winding irrelevant.
    // Overlapping triangles count twice.
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

TEST_F(CanvasDrawingTest, FillsMasksAndGroupsCoverOnlyTheirShare) {
  // A is 10 x 10, so a fill of 0.3 covers 30. The masked child is shifted by 8, which leaves a
  // strip of 2 x 10 = 20.
  const std::pair<std::string, float> cases[] = {
      {"Image: {fill: FromTop, fillAmount: 0.3}", 30},
      {"Image: {fill: Clockwise, fillAmount: 0.625}", 62.5F},
      {"Image: {fill: CounterClockwise, fillAmount: 0}", 0},
      {"Mask: {}, children: {B: {RectTransform: {at: [8, 0], size: 10}, Image: {}}}", 20},
      {"CanvasGroup: {alpha: 0}, children: {B: {Image: {}}}", 0}};
  for (const auto& [yaml, area] : cases) {
    MakeCanvas("  A: {RectTransform: {size: 10}, " + yaml + "}");
    EXPECT_NEAR(CoveredArea(Renderer::Instance().BuildFrame().screen), area, 0.1) << yaml;
    // Otherwise its triangles would be added to the next case.
    canvas->Hide();
  }
}

}  // namespace
}  // namespace bk
