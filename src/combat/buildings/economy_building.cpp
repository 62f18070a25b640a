/*
 * Keeps the income and its label in step, and adds that income to the level's money when a kind
 * asks for it. When to pay is left to the kinds.
 */
#include "combat/buildings/economy_building.h"

#include "combat/projectiles/projectile_shooter.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "level/level_manager.h"
#include "powers/perks/fortified_house_perk.h"
#include "powers/perks/perk_manager.h"

namespace bk {

REGISTER_TYPE(EconomyBuilding)

ProjectileShooter& EconomyBuilding::FortifiedEconomyProjectileShooter() const {
  // The result is dereferenced, so each economy building needs a shooter among its children.
  return *FindInChildren<ProjectileShooter>();
}

std::optional<float> EconomyBuilding::GetUpgradeRange(int /*selectedBuildingOptionIndex*/) const {
  const auto fortifies = [](const auto& perk) { return As<FortifiedHousePerk>(perk) != nullptr; };
  // Without the perk the building doesn't shoot, so the menu gets no range. With it, the choice
  // makes no difference to the range.
  if (std::ranges::none_of(PerkManager::Instance().SpawnedPerks(), fortifies)) return std::nullopt;
  return FortifiedEconomyProjectileShooter().GetTargetFinder().BaseSearchRadius();
}

void EconomyBuilding::SetIncome(int income) {
  _income = income;
  _incomeText->SetText("+" + std::to_string(income));
}

void EconomyBuilding::PayIncome() const { LevelManager::Instance().AddMoney(_income); }

}  // namespace bk
