#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace bk {

/// A call that content describes, such as what a button does:
///
///     {call: LevelManagerUI.OnClickPause, on: Hud}     a registered method; `on` defaults to the nearest object at or
///     {call: ShopMenu.OnClickGoToSection, with: 1}     above this one that has the component
///     {show: Popup}    {hide: ..}    {destroy: Popup}
class Action {
 public:
  static Action FromContent(const Node& node, Binder& binder);
  Action Remapped(const Remapping& remapping) const;

  /// Does nothing once the target is gone.
  void Invoke() const;

 private:
  Ref<Component> _component;
  const TypeInfo::Method* _method = nullptr;
  std::shared_ptr<const void> _argument;
  Ref<Entity> _entity;
  void (Entity::*_entityCall)() = nullptr;
};

}  // namespace bk
