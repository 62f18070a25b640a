/*
 * Shows a menu for loading scenes by name, active only while the game is testing.
 */
#include "level/scenery/level_selection_menu_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"

namespace bk {

REGISTER_TYPE(LevelSelectionMenuUI, LoadLevel)

void LevelSelectionMenuUI::OnCreate() { GetEntity().SetActive(GameManager::Instance().IsTesting()); }

void LevelSelectionMenuUI::LoadLevel(const std::string& sceneName) const { Scenes::Load(sceneName); }

}  // namespace bk
