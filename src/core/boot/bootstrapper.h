#pragma once

#include "engine/scene/component.h"

namespace bk {

class Bootstrapper {
 public:
  Bootstrapper() = delete;

  /// Brings the persistent managers into being. Once a run, before the first scene.
  static void Execute();
};

/// Makes its object survive scene changes.
class KeepAcrossScenes final : public Component {
  void OnCreate() override;

  AUTHORED(KeepAcrossScenes, Component)
};

}  // namespace bk
