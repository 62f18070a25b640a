/*
 * Starts the dust systems and one construction sound together. A building calls it when its drop
 * ends, not when it begins.
 */
#include "combat/buildings/building_built_effect.h"

#include "core/audio/audio_manager.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"

namespace bk {

REGISTER_TYPE(BuildingBuiltEffect)

void BuildingBuiltEffect::PlayEffect() {
  for (const auto& dust : _dustParticleSystems) dust->Play();
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::BuildingConstruction);
}

}  // namespace bk
