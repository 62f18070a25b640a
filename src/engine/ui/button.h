#pragma once

#include <functional>
#include <vector>

#include "engine/content/action.h"
#include "engine/ui/control.h"

namespace bk {

class Image;

/// Runs its authored actions, then its listeners, when clicked. It sinks while held and is grey while not interactable,
/// children and all.
class Button final : public Control {
 public:
  /// A listener is a callable or a method of its owner, and ends with its owner.
  template <class Owner, class Listener>
  void AddListener(Owner* owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      _listeners.push_back({owner, std::bind_front(listener, owner)});
    } else {
      _listeners.push_back({owner, std::move(listener)});
    }
  }
  void RemoveListeners(const Object* owner);
  /// The authored actions stay.
  void RemoveAllListeners() { _listeners.clear(); }

  /// The authored `image`, or else the first one on or below its object.
  Image& GetImage() const;

  void AdjustBrush(Brush& brush) const override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerExit() override;
  void OnPointerReturn() override { _held = true; }
  void OnPointerClick() override;

 private:
  struct OwnedListener {
    Ref<const Object> owner;
    std::function<void()> call;
  };

  void OnDisable() override { _held = false; }

  std::vector<Action> _onClick;
  std::vector<Action> _onPointerDown;
  std::vector<Action> _onPointerUp;
  std::vector<Action> _onPointerExit;
  Ref<Image> _image;
  /// In canvas units. At 0 a press doesn't show, as befits a backdrop.
  float _sink = 2;
  bool _greyWhenDisabled = true;

  std::vector<OwnedListener> _listeners;
  bool _held = false;

  AUTHORED(Button, Control, _onClick, _onPointerDown, _onPointerUp, _onPointerExit, _image, _sink, _greyWhenDisabled)
};

}  // namespace bk
