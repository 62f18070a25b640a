/*
 * The number of parts in _spawnedParts after a press tells the first coil from the second. The
 * second press starts the active phase and strings an arc whose trigger hurts enemies. The end of
 * that phase, or a won night, removes the parts.
 */
#include "powers/specials/spawn_tesla_coil_special_attack.h"

#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "core/utilities/on_trigger_layer.h"
#include "engine/content/register.h"
#include "engine/physics/colliders.h"
#include "engine/render/line_renderer.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(SpawnTeslaCoilSpecialAttack)

void SpawnTeslaCoilSpecialAttack::Activate() {
  const Vec2 hero = TheHero().Position();
  _spawnedParts.emplace_back(_teslaCoilPrefab.SpawnAt(hero));
  // A lone coil changes only the button: the base activation waits for the second.
  if (_spawnedParts.size() == 1) return ShowOnButton(_activateSpecialAttackIcon);
  SpecialAttack::Activate();
  ShowOnButton(Icon());
  StringArc(_spawnedParts.front()->Position(), hero);
}

void SpawnTeslaCoilSpecialAttack::StringArc(Vec2 from, Vec2 to) {
  OnTriggerLayer& line = _teslaCoilLinePrefab.SpawnAt(from);
  const Vec2 lift(0, _arcHeight);
  line.Get<LineRenderer>().SetPoints({from + lift, to + lift});
  // The collider's points are relative to the line, which stands at the first coil: coils at (1,
  // 2) and (4, 2) give (0, 0) and (3, 0). The lift applies to the drawing alone.
  line.Get<EdgeCollider>().SetPoints({Vec2(0), to - from});
  line.OnTriggerEntered.Subscribe(this, &SpawnTeslaCoilSpecialAttack::Shock);
  _spawnedParts.emplace_back(line.GetEntity());
}

// Runs as a collider enters the arc, not for each frame it spends inside.
void SpawnTeslaCoilSpecialAttack::Shock(const Collider& collider) const {
  if (const auto* enemy = collider.Find<Enemy>()) {
    enemy->GetHealthSystem().TakeDamage(MakeHit(MeleeDamageShare(Current(_damageFromMeleeMultiplier))), nullptr);
  }
}

void SpawnTeslaCoilSpecialAttack::RemoveCoils() {
  for (Entity* part : _spawnedParts) part->Destroy();
  // With the list empty, the next press counts as the first again.
  _spawnedParts.clear();
  ShowOnButton(Icon());
}

}  // namespace bk
