/*
 * Pays the starting sum on the first frame of a fresh level, and at tiers that unlock it adds a
 * bonus each time a wave is won.
 */
#include "powers/abilities/town/start_money_ability.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(StartMoneyAbility)

Placeholders StartMoneyAbility::GetPlaceholders() const {
  return {{"startMoney", _startMoney}, {"extraPerNight", _nightWonExtraMoney}};
}

void StartMoneyAbility::OnFirstFrame() {
  // A resumed level's money already holds it.
  if (!GameManager::Instance().HasLoadedLevelSession()) LevelManager::Instance().AddMoney(Current(_startMoney));
  // Resumed levels get here too, so they keep the nightly bonus though the starting sum is
  // withheld.
  if (!IsUnlocked(_nightWonExtraMoney)) return;
  WaveManager::Instance().OnWaveWon.Subscribe(
      this, [this] { LevelManager::Instance().AddMoney(Current(_nightWonExtraMoney)); });
}

}  // namespace bk
