#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bk {

/// Lets buttons open scenes by name.
class LevelSelectionMenuUI final : public Component {
 public:
  void LoadLevel(const std::string& sceneName) const;

  AUTHORED(LevelSelectionMenuUI, Component)
};

}  // namespace bk
