/*
 * Spawns the persistent managers from a single content template, whose KeepAcrossScenes component
 * registers its own entity with the world as it is created.
 */
#include "core/boot/bootstrapper.h"

#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace bk {

REGISTER_TYPE(KeepAcrossScenes)

void Bootstrapper::Execute() {
  // The template keeps itself across scenes.
  Content::LoadTemplate<KeepAcrossScenes>("GameDependencies").Spawn();
  Log::Info("Loaded GameDependencies from Resources");
}

void KeepAcrossScenes::OnCreate() { World::KeepAcrossScenes(GetEntity()); }

}  // namespace bk
