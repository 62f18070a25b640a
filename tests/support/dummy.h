/*
 * Fills a template with the fields of a `Dummy`, spawns it and hands back its health, through
 * which a test can hit it.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "combat/health/health_system.h"
#include "engine/content/content.h"
#include "support/yaml_template.h"

namespace bk {

/// Something that stands still and takes hits.
struct Dummy {
  Vec2 at{0};
  float health = 100;
  // Pasted between square brackets, so "Building, Basic" gives two types.
  std::string types = "Basic";
  float radius = 0.25F;
  std::string layer = "Enemy";
  std::string children = "{}";
};

inline HealthSystem& SpawnDummy(const Dummy& dummy) {
  // Doubled braces come out single: a radius of 0.25 gives `{radius: 0.25}`.
  const std::string yaml = fmt::format(R"(
    layer: {}
    CircleCollider: {{radius: {}}}
    TargetType: {{types: [{}]}}
    HealthSystem: {{baseHealth: {}}}
    Sprite: {{sprite: enemies/marcher}}
    MaterialHandler: {{flashCurve: combat/damage-flash}}
    children: {})",
                                       dummy.layer, dummy.radius, dummy.types, dummy.health, dummy.children);
  return MakeTemplate(yaml).SpawnAt(dummy.at).Get<HealthSystem>();
}

}  // namespace bk
