#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/buildings/building_option.h"
#include "combat/buildings/building_parts.h"
#include "engine/animation/tween.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class BuildingBuiltEffect;
class BuildingData;
class HealthSystem;
class HealthbarUI;
class Sprite;

/// A structure on a build spot. It lies in rubble from its fall until the night is won, and then stands again whole.
class Building : public Component {
 public:
  /// 0 until it is first built. The spot raises it before each `Build`.
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  /// Takes on its new level at full health. The index is into what `GetBuildingOptions` gave before the level rose.
  void Build(int selectedBuildingOptionIndex);
  /// The option of every build so far, in order.
  const std::vector<int>& SelectedBuildOptionIndexes() const { return _selectedBuildOptionIndexes; }

  // These three also answer on a template, for the first build.

  virtual BuildingData& GetBuildingData() const = 0;
  /// The choices for the next build.
  virtual std::vector<BuildingOption> GetBuildingOptions() const = 0;
  /// How far it would shoot after that choice; none for a building that wouldn't.
  virtual std::optional<float> GetUpgradeRange(int /*selectedBuildingOptionIndex*/) const { return std::nullopt; }

  std::string GetDisplayName() const { return CurrentOption().DisplayName(); }
  std::string GetDisplayDescription() const { return CurrentOption().DisplayDescription(); }

  /// The one number that a saved level keeps beside the builds (its "NightsSurvived"): a mill's count, a market's or a
  /// mine's income, whether an altar is armed.
  virtual int SaveForLevelSession() const { return 0; }
  /// Takes that number back, once the saved builds have been repeated. It has passed `CanHaveSaved`.
  virtual void LoadFromLevelSession(int /*nightsSurvived*/) {}

  HealthSystem& GetHealthSystem() const { return *_healthSystem; }
  Collider& HitCollider() const { return *_hitCollider; }
  Entity& BuildCostUI() const { return *_parts->BuildCostUI; }
  Text& BuildCostText() const { return *_parts->BuildCostText; }
  /// From its fall until the next night starts.
  bool DiedLastNight() const { return _diedLastNight; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;

  /// The kind's share of `Build`. The data's health multiplier is already in place.
  virtual void ApplyLevel(int selectedBuildingOptionIndex) = 0;
  /// The name and description of what stands here now.
  virtual BuildingOption CurrentOption() const = 0;

  // Overrides call these first.
  virtual void Fall();
  virtual void StartNight();
  virtual void EndNight();

  /// Where the current level is in a list of levels; the next one is at `Level()`.
  int LevelIndex() const { return _level - 1; }
  void SetSprite(Picture sprite);
  void SetRubble(Template<> rubble) { _destroyedBuildingPrefab = rubble; }
  /// Moves the health bar and the died marker to a point of the building.
  void PlaceHealthbar(Vec2 point);
  /// Shows one of the alternatives and hides the others.
  static void ShowOnly(const std::vector<Ref<Entity>>& alternatives, int index);

  Collider& ClickArea() const { return *_parts->ClickAreaCollider; }
  const std::vector<Ref<Collider>>& ObstacleColliders() const { return _parts->ObstacleColliders; }
  /// None while it stands.
  Entity* Rubble() const { return _spawnedDestroyedBuilding; }

 private:
  void DropIntoPlace();
  void UpdatePathGrid() const;

  /// By level, for a kind whose looks follow it: where the health bar goes, and the object that holds that level's
  /// shadow, lights and moving parts, if it has any.
  std::vector<Vec2> _healthbarPoints;
  std::vector<Ref<Entity>> _levelDetails;

  std::vector<int> _selectedBuildOptionIndexes;
  int _level = 0;
  bool _diedLastNight = false;
  Ref<BuildingParts> _parts;
  Ref<HealthSystem> _healthSystem;
  Ref<Collider> _hitCollider;
  Ref<Sprite> _spriteRenderer;
  Ref<HealthbarUI> _healthbarUI;
  Ref<BuildingBuiltEffect> _buildingBuiltEffect;
  Template<> _destroyedBuildingPrefab;
  Ref<Entity> _spawnedDestroyedBuilding;
  Vec2 _restingPlace{0};
  Tween _drop;

  AUTHORED(Building, Component, _healthbarPoints, _levelDetails)
};

}  // namespace bk
