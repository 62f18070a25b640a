/*
 * Keeps track of whether the button is held, shows that through the brush, and passes pointer
 * events on to actions and listeners. The brush is inherited by the subtree, so children sink and
 * turn grey along with it.
 */
#include "engine/ui/button.h"

#include "engine/content/register.h"
#include "engine/ui/brush.h"
#include "engine/ui/image.h"

namespace bk {
namespace {

constexpr Color kHeldTint{0.88F, 0.86F, 0.92F};

void Invoke(const std::vector<Action>& actions) {
  for (const Action& action : actions) action.Invoke();
}

}  // namespace

REGISTER_TYPE(Button)

void Button::RemoveListeners(const Object* owner) {
  std::erase_if(_listeners, [owner](const OwnedListener& listener) { return listener.owner.Get() == owner; });
}

// Searches anew on each call if no image was authored. There must be one on or below the object
// then.
Image& Button::GetImage() const { return *(_image ? _image : Ref(FindInChildren<Image>())); }

void Button::AdjustBrush(Brush& brush) const {
  if (!IsInteractable()) {
    // Or-ing keeps the grey that an ancestor may have set already.
    brush.greyscale |= _greyWhenDisabled;
  } else if (_held && _sink > 0) {
    // The offset is in world units: a sink of 2 at scale 3 moves the drawing down by 6. The
    // absolute value makes a flipped button sink down as well.
    brush.offset.y -= _sink * std::abs(GetEntity().WorldScale().y);
    brush.tint = brush.tint * kHeldTint;
  }
}

void Button::OnPointerDown() {
  _held = true;
  Invoke(_onPointerDown);
}

void Button::OnPointerUp() {
  _held = false;
  Invoke(_onPointerUp);
}

void Button::OnPointerExit() {
  _held = false;
  Invoke(_onPointerExit);
}

void Button::OnPointerClick() {
  // Works on a copy, because actions and listeners may change the list while it runs. One added
  // now waits for the next click, and one whose owner has died in the meantime is skipped.
  const std::vector<OwnedListener> listeners = _listeners;
  Invoke(_onClick);
  for (const OwnedListener& listener : listeners) {
    if (listener.owner) listener.call();
  }
}

}  // namespace bk
