/*
 * Registers the level tile type with the content system; its accessors are inline.
 */
#include "core/levels/level_tile_sprite_data.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LevelTileSpriteData)

}  // namespace bk
