#pragma once

#include <string>

#include "engine/content/content.h"

namespace bk {

/// Adds a template written in the test.
inline Template<> MakeTemplate(const std::string& yaml) {
  static int count = 0;
  const std::string name = "test-" + std::to_string(++count);
  Content::Instance().Provide("templates/" + name + ".yaml", yaml);
  return Content::LoadTemplate(name);
}

inline Entity& SpawnYaml(const std::string& yaml) { return MakeTemplate(yaml).Spawn(); }

}  // namespace bk
