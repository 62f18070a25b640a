#pragma once

#include <vector>

#include "engine/physics/collider_index.h"

namespace bk {

/// Finds what enters and leaves the triggers by comparing their overlaps from step to step. It knows only those that
/// a component listens to.
class Triggers {
 public:
  /// Starts or stops watching a collider, by what it is now.
  void Update(Collider& collider);
  /// Reports at once that a collider has left all that it was in.
  void Remove(Collider& collider);
  void Report(const ColliderIndex& index);

 private:
  struct Contact {
    Ref<Collider> trigger;
    Ref<Collider> other;
  };

  void Compare(Collider& trigger, const ColliderIndex& index);
  static void Enter(const Contact& contact);
  static void Leave(const Contact& contact);

  std::vector<Collider*> _watched;
  std::vector<Collider*> _overlapping;
  std::vector<Contact> _entering;
  std::vector<Contact> _leaving;
};

}  // namespace bk
