#pragma once

#include "engine/base/math.h"
#include "engine/content/template.h"

namespace bk {

class PlayerUnit;

/// The object goes, without a death, when the night is won. Nobody has to keep a list of such things.
void DestroyAtDawn(Entity& entity);

template <class T>
T& SpawnForOneNight(const Template<T>& prefab, Vec2 position) {
  Entity& spawned = Spawn(prefab.Root(), {nullptr, position, Rotation()});
  DestroyAtDawn(spawned);
  if constexpr (std::same_as<T, Entity>) {
    return spawned;
  } else {
    return spawned.Get<T>();
  }
}

/// A troop for one night whose strength is the power's to decide: the town's upgrades don't add to it.
PlayerUnit& SummonTroop(const Template<PlayerUnit>& prefab, Vec2 position, float health, float damage);

}  // namespace bk
