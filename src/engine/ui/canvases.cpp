/*
 * Casts rays through the interactive canvases from front to back and appends their hits in that
 * order.
 */
#include "engine/ui/canvases.h"

#include "engine/ui/canvas.h"

namespace bk {

std::vector<Entity*> Canvases::Raycast(Vec2 point) {
  UpdateLayout();
  return RaycastAsLaidOut(point);
}

std::vector<Entity*> Canvases::RaycastAsLaidOut(Vec2 point) {
  std::vector<Canvas*> canvases = Instance()._interactive;
  // Sorts a copy in descending order, so the front canvas comes first. Depth is negated to let the
  // nearer win: -2 ranks before -5. The serial settles ties, which keeps the order stable between
  // calls.
  std::ranges::sort(canvases, std::greater(), [](const Canvas* canvas) {
    const float nearness = canvas->IsScreenSpace() ? 0 : -canvas->Depth();
    return std::tuple(canvas->GetSortingLayer(), canvas->SortingOrder(), nearness, canvas->Serial());
  });
  std::vector<Entity*> hits;
  for (const Canvas* canvas : canvases) canvas->Raycast(point, hits);
  return hits;
}

void Canvases::UpdateLayout() {
  for (Canvas* canvas : Instance()._interactive) canvas->UpdateLayout();
}

}  // namespace bk
