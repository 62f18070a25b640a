/*
 * Spawns a random prefab under the parent and multiplies its scale by a single factor, so its
 * proportions stay.
 */
#include "level/scenery/prefab_brush_palette.h"

#include "engine/base/random.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(PrefabBrushPalette)

Entity& PrefabBrushPalette::Paint(Entity& parent, Vec2 position, RandomStream& random) const {
  Entity& painted = _prefabs[random.Index(_prefabs.size())].Spawn({&parent, position});
  painted.SetLocalScale(painted.LocalScale() * random.Range(_scale.x, _scale.y));
  return painted;
}

}  // namespace bk
