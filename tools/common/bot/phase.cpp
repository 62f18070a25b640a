/*
 * Boils the state of the level, perk and wave managers down to one phase. The tests run from the
 * most pressing to the least, and the first that holds wins: a level that is over stays Over even
 * with a perk on offer.
 */
#include "common/bot/phase.h"

#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk_manager.h"

namespace bk::bot {

Phase CurrentPhase() {
  if (!LevelManager::TryInstance()) return Phase::None;
  if (LevelManager::Instance().IsOver()) return Phase::Over;
  if (PerkManager::Instance().CheckIfPerkSelection()) return Phase::Draw;
  const WaveManager& waves = WaveManager::Instance();
  // During a transition the wave's flag tells which way it goes: set means into the night, clear
  // means out of it.
  if (waves.WaveTransitionInProgress()) return waves.WaveInProgress() ? Phase::Dusk : Phase::Dawn;
  return waves.WaveInProgress() ? Phase::Night : Phase::Day;
}

std::string_view NameOf(Phase phase) {
  // Must keep the order of the enum, whose values are the indices.
  constexpr std::array kNames{"none", "draw", "day", "dusk", "night", "dawn", "over"};
  return kNames.at(static_cast<std::size_t>(phase));
}

}  // namespace bk::bot
