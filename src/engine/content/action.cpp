/*
 * Turns a node of content into a call that is ready to make, and makes it on demand. Names are
 * looked up and the argument is read once, while loading, so mistakes surface there and invoking
 * only follows stored pointers. An action has either an entity with a member function or a
 * component with a registered method; the other pair stays empty.
 */
#include "engine/content/action.h"

#include <fmt/format.h>

#include "engine/content/binder.h"
#include "engine/content/node.h"

namespace bk {
namespace {

// Starts at the entity itself and climbs, so the nearest component wins. A null `entity` goes
// straight to the failure.
Component& FindAtOrAbove(const Entity* entity, const TypeInfo& type, const Node& call) {
  for (; entity; entity = entity->Parent()) {
    if (Component* component = entity->Find(type)) return *component;
  }
  call.Fail(fmt::format("there is no {} on this object or above; say where it is with \"on\"", type.name));
}

}  // namespace

Action Action::FromContent(const Node& node, Binder& binder) {
  Action action;
  const std::array entityCalls{std::pair{"show", &Entity::Show}, std::pair{"hide", &Entity::Hide},
                               std::pair{"destroy", &Entity::Destroy}};
  for (const auto& [key, call] : entityCalls) {
    if (!node.Find(key)) continue;
    // Without this, a second key beside `show` would be dropped silently, because the function
    // returns from here.
    if (node.Entries().size() != 1) node.Fail("an action does one thing");
    action._entity = binder.FindEntity(node.At(key));
    action._entityCall = call;
    return action;
  }

  for (const auto& [key, value] : node.Entries()) {
    if (key.Text() != "call" && key.Text() != "on" && key.Text() != "with") {
      key.Fail(fmt::format("unknown action \"{}\"", key.Text()));
    }
  }
  const Node& call = node.At("call");
  const std::string_view text = call.Text();
  const std::size_t dot = text.find('.');
  // Without a dot, `dot` is npos and `dot + 1` wraps to 0, so the whole text serves as both class
  // and method name.
  const TypeInfo* type = TypeInfo::Find(text.substr(0, dot));
  action._method = type ? type->FindMethod(text.substr(dot + 1)) : nullptr;
  if (!action._method) call.Fail(fmt::format("unknown action \"{}\"; is it in its class's REGISTER_TYPE?", text));

  const Node* on = node.Find("on");
  // `type` can't be null here: a missing type leaves `_method` null, which has failed above.
  action._component = on ? binder.FindComponent(*on, *type) : FindAtOrAbove(binder.Holder(), *type, call);
  const Node* with = node.Find("with");
  action._argument = action._method->readArgument(with ? *with : Node(), binder);
  // The reader gives null both for a missing argument and for an unwanted one; whether `with` was
  // written tells which.
  if (!action._argument) call.Fail(fmt::format("{} takes {} argument (\"with\")", text, with ? "no" : "an"));
  return action;
}

// The copy shares the argument that was read, as it is immutable; only the targets move to the new
// tree.
Action Action::Remapped(const Remapping& remapping) const {
  Action copy = *this;
  copy._component = remapping(_component);
  copy._entity = remapping(_entity);
  return copy;
}

void Action::Invoke() const {
  if (_component) _method->call(*_component, _argument.get());
  if (_entity) (_entity.Get()->*_entityCall)();
}

}  // namespace bk
