#pragma once

#include <span>
#include <vector>

#include "combat/health/health_system.h"
#include "engine/scene/layers.h"

namespace bk {

/// Searches a circle for something to attack: never a forbidden kind, the priority kinds in their order, and among
/// equals the one whose edge is nearest. The dead count until their owners switch their colliders off.
class TargetFinder final : public Component {
 public:
  LayerMask TargetLayerMask() const { return _targetLayerMask; }
  void SetTargetLayerMask(LayerMask layers) { _targetLayerMask = layers; }
  float BaseSearchRadius() const { return _baseSearchRadius; }
  /// May be `kInfinity`; `GetTarget` then still looks within the last finite radius first.
  void SetBaseSearchRadius(float radius);
  float OldBaseSearchRadius() const { return _oldBaseSearchRadius; }
  float SearchRadiusMultiplier() const { return _searchRadiusMultiplier; }
  /// Ignores 0 or less.
  void SetSearchRadiusMultiplier(float multiplier);
  float CurrentSearchRadius() const { return _baseSearchRadius * _searchRadiusMultiplier; }
  const std::vector<TargetType::Type>& PriorityTargetTypes() const { return _priorityTargetTypes; }
  void SetPriorityTargetTypes(std::vector<TargetType::Type> types) { _priorityTargetTypes = std::move(types); }
  /// The centre of the search: its own object, unless another is set.
  Entity& SearchPoint() const { return _searchPoint ? *_searchPoint : GetEntity(); }
  void SetSearchPoint(Entity& point) { _searchPoint = point; }

  // Each of these gives none when there is nothing to find. Ties go to the first that the physics lists.

  HealthSystem* GetTarget() const;
  HealthSystem* GetTargetWithCustomSearchRadius(float radius) const { return GetHighestPriorityTarget(radius); }
  HealthSystem* GetHighestPriorityTarget(float radius) const;
  HealthSystem* GetNearestTarget(std::span<HealthSystem* const> candidates) const;
  /// `count` receives how many there were to choose from.
  HealthSystem* GetRandomTarget(int* count = nullptr) const;
  HealthSystem* GetLowestHealthTarget() const;

  /// One entry for each collider in reach.
  std::vector<HealthSystem*> GetValidTargets(float radius) const;
  bool IsValidTarget(const TargetType& target) const { return !target.Types().Overlaps(_cannotTargetTypes); }

 private:
  /// The place of its most wanted kind among the priorities; after them all if it has none of them.
  std::size_t RankOf(const TargetType& target) const;

  LayerMask _targetLayerMask;
  float _baseSearchRadius = 0;
  float _searchRadiusMultiplier = 1;
  TargetType::Set _cannotTargetTypes;
  std::vector<TargetType::Type> _priorityTargetTypes;

  Ref<Entity> _searchPoint;
  float _oldBaseSearchRadius = 0;

  AUTHORED(TargetFinder, Component, _targetLayerMask, _baseSearchRadius, _searchRadiusMultiplier, _cannotTargetTypes,
           _priorityTargetTypes)
};

}  // namespace bk
