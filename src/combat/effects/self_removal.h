#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bk {

/// Destroys its object once the clip that its animator starts with has played through.
class DestroyOnAnimationEnd final : public Component {
  /// After whoever picks the clip at the first frame.
  int FirstFrameOrder() const override { return 1; }
  void OnFirstFrame() override;

  std::vector<Ref<Entity>> _alsoDestroy;

  AUTHORED(DestroyOnAnimationEnd, Component, _alsoDestroy)
};

/// Gives an animation event a way to destroy its object.
class DestroyObjectOnCall final : public Component {
 public:
  void Destroy() { GetEntity().Destroy(); }

  AUTHORED(DestroyObjectOnCall, Component)
};

}  // namespace bk
