#pragma once

#include <fmt/format.h>

#include "combat/buildings/town_hall.h"
#include "combat/troops/player_unit.h"
#include "engine/animation/animator.h"
#include "support/level_fixture.h"

namespace bk {

/// A night on an empty field, well east of the town hall and out of its range, with a hero who strikes nobody.
/// Offsets count from the middle of the field; `changes` are lines of a template.
class SkirmishFixture : public LevelFixture {
 protected:
  static constexpr Vec2 kField{16, 0};
  /// Keeps a walker from marching off before its first search.
  static constexpr const char* kRooted = "NavAgent: {maxSpeed: 0}\n";

  void SetUp() override {
    LevelFixture::SetUp();
    std::string meadow;
    for (int row = 0; row < 11; ++row) meadow += "~~~~~~~~~~~~~~~~~~~~.................................~\n";
    // The late marcher keeps troops from hunting across the whole island.
    StartLevel({.nights = {"Z: marcher + marcher after 900"},
                .rows = meadow + ".Z.~~~~~~~~~~~~~~~~~......kk.........................~\n" + meadow});
    StartNight();
    Hero().GetTargetFinder().SetTargetLayerMask({});
    PutHero({-18, -9});
  }

  static HealthSystem& HallHealth() { return Level().SpawnedTownHall()->GetHealthSystem(); }
  static HealthSystem& HeroHealth() { return Hero().GetHealthSystem(); }
  static void PutHero(Vec2 offset) { Hero().GetEntity().SetPosition(kField + offset); }
  static void HitByHero(const Enemy& enemy) { enemy.GetHealthSystem().TakeDamage(MakeHit(1), &Hero().GetEntity()); }

  Enemy& Foe(const std::string& kind, Vec2 offset = {}, const std::string& changes = {}) {
    return Put("enemies/" + kind, offset, changes).Get<Enemy>();
  }
  PlayerUnit& Troop(const std::string& kind, Vec2 offset = {}) {
    return Put("troops/" + kind, offset, {}).Get<PlayerUnit>();
  }
  /// Something to hit that outlasts any test and doesn't hit back. Enemies take it for a troop.
  HealthSystem& Post(Vec2 offset, const std::string& changes = {}) {
    Content::Instance().Provide("templates/test-post.yaml", R"(
      layer: PlayerUnit
      CircleCollider: {radius: 0.25}
      TargetType: {types: [PlayerUnit]}
      HealthSystem: {baseHealth: 10000})");
    return Put("test-post", offset, changes).Get<HealthSystem>();
  }
  /// A wall right across the field, from north to south.
  HealthSystem& Barricade(float x) {
    return Post({x, 0}, R"(layer: Building
tag: Wall
CircleCollider: ~
BoxCollider: {size: [1, 30]}
TargetType: {types: [Building, Basic]}
children: {Barrier: {layer: Wall, BoxCollider: {size: [1, 30]}}})");
  }

 private:
  Entity& Put(const std::string& base, Vec2 offset, const std::string& changes) {
    const Vec2 place = kField + offset;
    return SpawnYaml(fmt::format("base: {}\nposition: [{}, {}]\n{}", base, place.x, place.y, changes));
  }
};

}  // namespace bk
