#include "powers/abilities/melee/ice_angle_ability.h"

#include "combat/health/area_damage.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

/// The fan starts this far short of the target, so that it catches the target too.
constexpr float kSetBack = 0.5F;

}  // namespace

REGISTER_TYPE(IceAngleAbility)

void IceAngleAbility::SetUp() { HeroMeleeWeapon().OnMeleeDamageDealt.Subscribe(this, &IceAngleAbility::SpreadIce); }

void IceAngleAbility::SpreadIce(const Weapon::OnMeleeDamageDealtEventArgs& hit) const {
  if (!Roll()) return;
  const Rotation aim = HeroMeleeWeapon().GetEntity().GetRotation();
  const AreaDamage& fan = _freezeAreaPrefab.SpawnAt(hit.recieverHealthSystem.Position() - aim.Right() * kSetBack, aim);
  for (const Collider* collider : fan.GetOverlappingColliders(_targetLayerMask)) Freeze(collider->GetEntity());
}

}  // namespace bk
