/*
 * Summons minions on walkable ground around it, enters them into the wave and keeps count of those
 * alive through their health events.
 */
#include "combat/enemies/enemy_necromancer.h"

#include "core/utilities/my_utilities.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"

namespace bk {
namespace {

constexpr int kTriesForGround = 10;

}  // namespace

REGISTER_TYPE(EnemyNecromancer, OnSummon)

void EnemyNecromancer::OnSummon() {
  for (int attempt = 0; attempt < _amountPerSummon && IsSpellOfUse(); ++attempt) {
    const std::optional<Vec2> ground =
        MyUtilities::TryGetSpawnPositionCircleEdgeOnWalkableNode(Position(), _summonRadius, kTriesForGround);
    // A failed search uses up its attempt, so a summon of 3 can bring 2.
    if (!ground) continue;

    Enemy& minion = Random::Pick(_minionPrefabs).SpawnAt(*ground);
    ++_livingMinions;
    // Once only, so that one minion lowers the count by one.
    minion.GetHealthSystem().OnHealthDepleted.SubscribeOnce(this, [this] { --_livingMinions; });
    WaveManager::Instance().AddEnemy(minion);
  }
}

}  // namespace bk
