#pragma once

#include "core/levels/level_gate.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

/// Stands in for a menu button until its gate opens, and says what it takes.
class LockedMainMenuButton final : public Component {
 public:
  bool IsLocked() const { return _gate.IsLocked(); }
  void OnClick() const;

 private:
  void OnEnable() override;

  LocalizedString _completeLevelToUnlockLocalizedString;
  LevelGate _gate;
  Ref<Entity> _unlockedButton;

  AUTHORED(LockedMainMenuButton, Component, _completeLevelToUnlockLocalizedString, _gate, _unlockedButton)
};

}  // namespace bk
