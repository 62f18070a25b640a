/*
 * Asks the physics for the colliders in a circle on the target layers, then picks among their
 * health systems. `GetTarget` goes by priority and distance in a single pass, while the random and
 * lowest-health searches first gather a list of the valid targets.
 */
#include "combat/targeting/target_finder.h"

#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"

namespace bk {

REGISTER_TYPE(TargetFinder)

void TargetFinder::SetBaseSearchRadius(float radius) {
  // Setting infinity twice must not overwrite the finite radius: after 5, infinity, infinity, 5 is
  // still remembered.
  if (radius == kInfinity && _baseSearchRadius != kInfinity) _oldBaseSearchRadius = _baseSearchRadius;
  _baseSearchRadius = radius;
}

void TargetFinder::SetSearchRadiusMultiplier(float multiplier) {
  if (multiplier > 0) _searchRadiusMultiplier = multiplier;
}

HealthSystem* TargetFinder::GetTarget() const {
  if (_baseSearchRadius == kInfinity) {
    // Anything valid close by wins here, even over a higher priority further off.
    if (HealthSystem* near = GetHighestPriorityTarget(_oldBaseSearchRadius)) return near;
  }
  return GetHighestPriorityTarget(CurrentSearchRadius());
}

HealthSystem* TargetFinder::GetHighestPriorityTarget(float radius) const {
  const Vec2 center = SearchPoint().Position();
  HealthSystem* best = nullptr;
  // Pairs compare rank first, so (0, 9) beats (1, 2). The start value is the worst rank at
  // infinite distance, which a target of no priority kind still beats. Only at rank 0 can distance
  // alone rule a collider out, since before that a further one may still win by rank.
  std::pair bestScore(_priorityTargetTypes.size(), kInfinity);
  for (const Collider* collider : Physics::OverlapCircle(center, radius, _targetLayerMask)) {
    // In a crowd most are ruled out by their colliders alone, which the search has just had in hand.
    if (bestScore.first == 0 && Distance(center, collider->ClosestPoint(center)) >= bestScore.second) continue;
    auto* health = collider->Find<HealthSystem>();
    if (!health || !IsValidTarget(health->GetTargetType())) continue;
    const std::pair score(RankOf(health->GetTargetType()), health->DistanceFrom(center));
    if (score >= bestScore) continue;
    bestScore = score;
    best = health;
  }
  return best;
}

std::size_t TargetFinder::RankOf(const TargetType& target) const {
  // With two priorities, a target that has only the second ranks 1, and one with neither ranks 2.
  const auto first =
      std::ranges::find_if(_priorityTargetTypes, [&](TargetType::Type type) { return target.Has(type); });
  return first - _priorityTargetTypes.begin();
}

// Takes the candidates as they are, with no check of radius, layer or kind; none of them may be
// null.
HealthSystem* TargetFinder::GetNearestTarget(std::span<HealthSystem* const> candidates) const {
  const Vec2 center = SearchPoint().Position();
  HealthSystem* nearest = nullptr;
  float least = kInfinity;
  for (HealthSystem* candidate : candidates) {
    const float distance = candidate->DistanceFrom(center);
    if (distance >= least) continue;
    least = distance;
    nearest = candidate;
  }
  return nearest;
}

HealthSystem* TargetFinder::GetRandomTarget(int* count) const {
  // A target with two colliders in reach is listed twice, so it has two chances and adds 2 to
  // `count`.
  const std::vector<HealthSystem*> targets = GetValidTargets(CurrentSearchRadius());
  if (count) *count = static_cast<int>(targets.size());
  return targets.empty() ? nullptr : Random::Pick(targets);
}

HealthSystem* TargetFinder::GetLowestHealthTarget() const {
  const std::vector<HealthSystem*> targets = GetValidTargets(CurrentSearchRadius());
  // On an empty list `min_element` returns the end, which must not be dereferenced.
  return targets.empty() ? nullptr : *std::ranges::min_element(targets, {}, &HealthSystem::CurrentHealth);
}

std::vector<HealthSystem*> TargetFinder::GetValidTargets(float radius) const {
  auto targets = HealthsOf(Physics::OverlapCircle(SearchPoint().Position(), radius, _targetLayerMask));
  std::erase_if(targets, [this](const HealthSystem* target) { return !IsValidTarget(target->GetTargetType()); });
  return targets;
}

}  // namespace bk
