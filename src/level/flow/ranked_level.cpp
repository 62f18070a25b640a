/*
 * Casts the selected level data to the ranked interface, giving null for a level without it.
 */
#include "level/flow/ranked_level.h"

#include "core/levels/base_level_data.h"
#include "core/state/game_manager.h"

namespace bk {

IRankedLevel* IRankedLevel::Selected() { return As<IRankedLevel>(GameManager::Instance().SelectedLevel); }

}  // namespace bk
