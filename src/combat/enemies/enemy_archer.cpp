#include "combat/enemies/enemy_archer.h"

#include "combat/targeting/target_finder.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(EnemyArcher)

Enemy::State EnemyArcher::ChooseState() { return SeesOnlyTheHero() ? State::MoveToTownHall : Enemy::ChooseState(); }

bool EnemyArcher::SeesOnlyTheHero() const {
  // Any other target was in sight at the last search, which spares most archers a look round in every frame.
  if (!CurrentTarget() || !CurrentTarget()->GetTargetType().IsHero()) return false;

  const TargetFinder& finder = GetTargetFinder();
  const std::vector<HealthSystem*> inSight = finder.GetValidTargets(finder.CurrentSearchRadius());
  return inSight.size() == 1 && inSight.front()->GetTargetType().IsHero();
}

}  // namespace bk
