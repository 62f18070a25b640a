#pragma once

#include "engine/scene/component.h"

namespace bk {

class Projectile;

/// Brings a turret's picture to life: it turns to each shot and recoils from it, and flashes when hit.
class TurretModel final : public Component {
  void OnFirstFrame() override;

  void Recoil(const Projectile& shot);

  AUTHORED(TurretModel, Component)
};

}  // namespace bk
