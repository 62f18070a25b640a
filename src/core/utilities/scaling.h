#pragma once

// Building data and live components name their multipliers alike, so each of these takes either.

namespace bk {

void ScaleHealth(auto& it, float factor) { it.SetHealthMultiplier(it.HealthMultiplier() * factor); }
void ScaleDamage(auto& it, float factor) { it.SetDamageMultiplier(it.DamageMultiplier() * factor); }
void ScaleAttackSpeed(auto& it, float factor) { it.SetAttackSpeedMultiplier(it.AttackSpeedMultiplier() * factor); }
void ScaleSearchRadius(auto& it, float factor) { it.SetSearchRadiusMultiplier(it.SearchRadiusMultiplier() * factor); }
void ScaleSpawnSpeed(auto& it, float factor) { it.SetSpawnSpeedMultiplier(it.SpawnSpeedMultiplier() * factor); }

}  // namespace bk
