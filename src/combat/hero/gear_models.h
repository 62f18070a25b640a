#pragma once

#include "combat/effects/material_handler.h"
#include "engine/animation/animator.h"

namespace bk {

/// What the rider and the mount have in common: an animated sprite that can flash and be outlined.
class GearModel : public Component {
 public:
  Animator& GetAnimator() const { return Get<Animator>(); }
  MaterialHandler& GetMaterialHandler() const { return Get<MaterialHandler>(); }
  Sprite& GetSprite() const { return Get<Sprite>(); }

  AUTHORED(GearModel, Component)
};

/// The root of a hero item's model.
class Hero final : public GearModel {
 public:
  Entity& WeaponHolder() const { return *_weaponHolder; }

 private:
  Ref<Entity> _weaponHolder;

  AUTHORED(Hero, GearModel, _weaponHolder)
};

/// The root of a mount item's model.
class Mount final : public GearModel {
 public:
  /// Its gait is quicker, so the rider's is too.
  bool IsMooseType() const { return _isMooseType; }
  Entity& HeroHolder() const { return *_heroHolder; }
  Sprite& ShadowSpriteRenderer() const { return *_shadowSpriteRenderer; }
  Entity& AbilityProjectileSpawnPoint() const { return *_abilityProjectileSpawnPoint; }

 private:
  bool _isMooseType = false;
  Ref<Entity> _heroHolder;
  Ref<Sprite> _shadowSpriteRenderer;
  Ref<Entity> _abilityProjectileSpawnPoint;

  AUTHORED(Mount, GearModel, _isMooseType, _heroHolder, _shadowSpriteRenderer, _abilityProjectileSpawnPoint)
};

}  // namespace bk
