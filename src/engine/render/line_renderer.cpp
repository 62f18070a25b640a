/*
 * Draws each stretch between neighbouring points as a row of equal quads, all showing the same
 * picture in a given frame. Fewer than two points draw nothing.
 */
#include "engine/render/line_renderer.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LineRenderer)

void LineRenderer::Draw(DrawList& list) {
  const auto frame = static_cast<std::size_t>(Time::Now() * _framesPerSecond);
  const Picture picture = _sprites.empty() ? Picture() : _sprites[frame % _sprites.size()];
  for (std::size_t i = 1; i < _points.size(); ++i) {
    const Vec2 stretch = _points[i] - _points[i - 1];
    const Vec2 along = Normalized(stretch);
    // A whole number of repeats, each as near as can be to the picture's own length.
    const float repeats = picture ? std::max(1.0F, std::round(Length(stretch) / picture.WorldRect().Size().x)) : 1;
    // One unit of x is one repeat and one unit of y the full width. A stretch of 7 with a picture
    // 2 long gives 3.5, rounded to 4 repeats of 1.75.
    list.SetTransform({stretch / repeats, Vec2(-along.y, along.x) * _width, _points[i - 1]});
    for (int repeat = 0; repeat < static_cast<int>(repeats); ++repeat) {
      list.AddPicture(picture, {{repeat, -0.5F}, {repeat + 1, 0.5F}}, {.color = _color, .blend = _blend});
    }
  }
}

}  // namespace bk
