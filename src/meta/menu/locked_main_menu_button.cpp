/*
 * Shows either this button or the one it stands in for, as the gate is when this one is enabled.
 */
#include "meta/menu/locked_main_menu_button.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LockedMainMenuButton, OnClick)

void LockedMainMenuButton::OnEnable() {
  _unlockedButton->SetActive(!IsLocked());
  GetEntity().SetActive(IsLocked());
}

void LockedMainMenuButton::OnClick() const {
  // The gate is asked again, as it may have opened since OnEnable.
  if (!IsLocked()) return;
  const TextArguments gate{{"completeLevelToUnlock", _gate.completeLevelToUnlock}, {"chapter", _gate.chapter}};
  GameManager::Instance().SpawnToast(_completeLevelToUnlockLocalizedString, gate);
}

}  // namespace bk
