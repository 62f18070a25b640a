#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bk {

/// Lets buttons open levels by name. Its object is hidden outside test mode.
class LevelSelectionMenuUI final : public Component {
 public:
  void LoadLevel(const std::string& sceneName) const;

 private:
  void OnCreate() override;

  AUTHORED(LevelSelectionMenuUI, Component)
};

}  // namespace bk
