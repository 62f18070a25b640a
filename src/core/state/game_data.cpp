/*
 * Registers the shared base type, which adds no behaviour here.
 */
#include "core/state/game_data.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GameData)

}  // namespace bk
