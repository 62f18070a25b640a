/*
 * Passes a trigger's enter and exit callbacks on as events, but only when the other collider's
 * object is on a layer in `LayerMasks`.
 */
#include "core/utilities/on_trigger_layer.h"

#include "engine/content/register.h"
#include "engine/physics/collider.h"

namespace bk {

REGISTER_TYPE(OnTriggerLayer)

void OnTriggerLayer::OnTriggerEnter(Collider& other) {
  if (LayerMasks.Contains(other.GetEntity().Layer())) OnTriggerEntered.Raise(other);
}

void OnTriggerLayer::OnTriggerExit(Collider& other) {
  if (LayerMasks.Contains(other.GetEntity().Layer())) OnTriggerExited.Raise(other);
}

}  // namespace bk
