/*
 * Collects the visible sprites below it at each draw and draws them by layer, then by order within
 * the layer.
 */
#include "engine/ui/model_view.h"

#include <algorithm>
#include <utility>

#include "engine/content/register.h"
#include "engine/render/sprite.h"

namespace bk {

REGISTER_TYPE(ModelView)

void ModelView::Draw(DrawList& list, const Brush& /*brush*/) const {
  std::vector<Sprite*> sprites = GetEntity().FindAllInChildren<Sprite>(Hidden::Skip);
  // Stable, so sprites of equal rank keep the order they were found in.
  std::ranges::stable_sort(
      sprites, {}, [](const Sprite* sprite) { return std::pair(sprite->GetSortingLayer(), sprite->SortingOrder()); });
  for (Sprite* sprite : sprites) {
    if (sprite->IsLive() && sprite->MayShowIn(list.View())) sprite->Draw(list);
  }
}

}  // namespace bk
