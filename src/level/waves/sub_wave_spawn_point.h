#pragma once

#include "engine/scene/component.h"

namespace bk {

class CircleCollider;
class Sprite;

/// A circle that enemies come from.
class SubWaveSpawnPoint final : public Component {
 public:
  Vec2 GetRandomPosition() const;
  /// The middle of the circle, in the world.
  Vec2 Centre() const;
  float Radius() const;
  void UpdateSpawnAreaImageSize();

 private:
  void OnCreate() override;

  Ref<CircleCollider> _spawnCollider;
  /// Shows the circle to whoever lays out a level; hidden in play.
  Ref<Entity> _spawnAreaCanvas;
  Ref<Sprite> _spawnAreaImage;

  AUTHORED(SubWaveSpawnPoint, Component, _spawnCollider, _spawnAreaCanvas, _spawnAreaImage)
};

}  // namespace bk
