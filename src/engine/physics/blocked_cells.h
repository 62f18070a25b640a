#pragma once

#include <functional>

#include "engine/scene/entity.h"

namespace bk {

/// Makes the blocked cells of a map, and all that lies around the map, solid on `holder`'s layer: this is how a level
/// gets its shore. `area` is in the holder's space and is cut into cells of one unit, counted from its lower left.
void AddBlockedCells(Entity& holder, const Rect& area, const std::function<bool(int column, int row)>& isBlocked);

}  // namespace bk
