/*
 * Scatters the town's decor once, when the component is created.
 */
#include "meta/town/town_scenery.h"

#include "engine/content/register.h"
#include "engine/render/tile_map.h"
#include "level/scenery/prefab_brush_palette.h"

namespace bk {

REGISTER_TYPE(TownScenery)

void TownScenery::OnCreate() {
  DecorScatter scatter(Get<TileMap>(), GetEntity(), 0);
  // Set before the first rule is applied, so that the clearing is in place for all of them.
  scatter.KeepClear(Rect::Around(_clearingCenter, _clearingSize));
  for (const ScatterRule& rule : _scatter) scatter.Apply(rule);
}

}  // namespace bk
