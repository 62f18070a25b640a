#pragma once

#include "engine/scene/spawn.h"

namespace bk {

/// One file under content/templates. Its tree is built when first needed.
class TemplateSource {
 public:
  explicit TemplateSource(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  const Entity& Root();

 private:
  std::string _name;
  std::unique_ptr<Entity> _root;
};

/// Names a template whose root has a `T` (any template, for `Entity`). `->` reads the inert original.
template <class T = Entity>
class Template {
 public:
  Template() = default;
  explicit Template(TemplateSource& source) : _source(&source) {}

  explicit operator bool() const { return _source != nullptr; }
  bool operator==(const Template&) const = default;

  const Entity& Root() const {
    if (!_source) AbortOnEmptyRef(__PRETTY_FUNCTION__);
    return _source->Root();
  }
  const T* operator->() const { return &**this; }
  const T& operator*() const {
    if constexpr (std::same_as<T, Entity>) {
      return Root();
    } else {
      return Root().template Get<T>();
    }
  }

  T& Spawn(const Placement& placement = {}) const { return bk::Spawn(**this, placement); }
  /// As a root of the scene.
  T& SpawnAt(Vec2 position, Rotation rotation = {}) const { return Spawn({nullptr, position, rotation}); }
  T& SpawnUnder(Entity& parent) const { return Spawn({&parent}); }

 private:
  TemplateSource* _source = nullptr;
};

}  // namespace bk
