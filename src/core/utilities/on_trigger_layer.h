#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace bk {

/// A trigger area that reports only the colliders of chosen layers.
class OnTriggerLayer final : public Component {
 public:
  LayerMask LayerMasks;

  Event<Collider&> OnTriggerEntered;
  Event<Collider&> OnTriggerExited;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  AUTHORED(OnTriggerLayer, Component, LayerMasks)
};

}  // namespace bk
