/*
 * Describes a spawn circle by its collider, from which the centre, the radius and random positions
 * inside it are taken. The image that shows the circle is sized from the same collider.
 */
#include "level/waves/sub_wave_spawn_point.h"

#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite.h"

namespace bk {

REGISTER_TYPE(SubWaveSpawnPoint)

Vec2 SubWaveSpawnPoint::GetRandomPosition() const { return Centre() + Random::InsideUnitCircle() * Radius(); }

Vec2 SubWaveSpawnPoint::Centre() const { return Position() + _spawnCollider->Offset(); }

float SubWaveSpawnPoint::Radius() const { return _spawnCollider->Radius(); }

// The size is the full diameter: a radius of 1.5 gives an image 3 by 3.
void SubWaveSpawnPoint::UpdateSpawnAreaImageSize() { _spawnAreaImage->SetSize(Vec2(2 * _spawnCollider->Radius())); }

void SubWaveSpawnPoint::OnCreate() {
  if (!_spawnAreaCanvas) return;
  UpdateSpawnAreaImageSize();
  _spawnAreaCanvas->Hide();
}

}  // namespace bk
