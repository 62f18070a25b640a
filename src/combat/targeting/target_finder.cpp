#include "combat/targeting/target_finder.h"

#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"

namespace bk {

REGISTER_TYPE(TargetFinder)

void TargetFinder::SetBaseSearchRadius(float radius) {
  if (radius == kInfinity && _baseSearchRadius != kInfinity) _oldBaseSearchRadius = _baseSearchRadius;
  _baseSearchRadius = radius;
}

void TargetFinder::SetSearchRadiusMultiplier(float multiplier) {
  if (multiplier > 0) _searchRadiusMultiplier = multiplier;
}

HealthSystem* TargetFinder::GetTarget() const {
  if (_baseSearchRadius == kInfinity) {
    if (HealthSystem* near = GetHighestPriorityTarget(_oldBaseSearchRadius)) return near;
  }
  return GetHighestPriorityTarget(CurrentSearchRadius());
}

HealthSystem* TargetFinder::GetHighestPriorityTarget(float radius) const {
  std::vector<HealthSystem*> candidates = GetValidTargets(radius);
  for (const TargetType::Type type : _priorityTargetTypes) {
    const auto lacksType = [type](const HealthSystem* target) { return !target->GetTargetType().Has(type); };
    if (std::ranges::all_of(candidates, lacksType)) continue;
    std::erase_if(candidates, lacksType);
    break;
  }
  return GetNearestTarget(candidates);
}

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
  const std::vector<HealthSystem*> targets = GetValidTargets(CurrentSearchRadius());
  if (count) *count = static_cast<int>(targets.size());
  return targets.empty() ? nullptr : Random::Pick(targets);
}

HealthSystem* TargetFinder::GetLowestHealthTarget() const {
  const std::vector<HealthSystem*> targets = GetValidTargets(CurrentSearchRadius());
  return targets.empty() ? nullptr : *std::ranges::min_element(targets, {}, &HealthSystem::CurrentHealth);
}

std::vector<HealthSystem*> TargetFinder::GetValidTargets(float radius) const {
  auto targets = HealthsOf(Physics::OverlapCircle(SearchPoint().Position(), radius, _targetLayerMask));
  std::erase_if(targets, [this](const HealthSystem* target) { return !IsValidTarget(target->GetTargetType()); });
  return targets;
}

}  // namespace bk
