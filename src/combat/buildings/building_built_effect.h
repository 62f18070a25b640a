#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bk {

class ParticleSystem;

/// The dust and the thud of a building that has just landed.
class BuildingBuiltEffect final : public Component {
 public:
  void PlayEffect();

 private:
  std::vector<Ref<ParticleSystem>> _dustParticleSystems;

  AUTHORED(BuildingBuiltEffect, Component, _dustParticleSystems)
};

}  // namespace bk
