#pragma once

#include "combat/buildings/building.h"

namespace bk {

class ProjectileShooter;

/// A building that pays level money after the nights that it survives.
class EconomyBuilding : public Building {
 public:
  /// What its next payment will be.
  int Income() const { return _income; }
  /// Its object stays hidden until the fortified-house perk shows it.
  ProjectileShooter& FortifiedEconomyProjectileShooter() const;

  std::optional<float> GetUpgradeRange(int selectedBuildingOptionIndex) const final;

 protected:
  void SetIncome(int income);
  void PayIncome() const;

 private:
  Ref<Text> _incomeText;

  int _income = 0;

  AUTHORED(EconomyBuilding, Building, _incomeText)
};

}  // namespace bk
