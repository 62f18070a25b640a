/*
 * Scene names in one place, so that their spelling can't drift apart.
 */
#pragma once

namespace bk {

inline constexpr const char* kBootScene = "Bootstrapper";
inline constexpr const char* kMainMenuScene = "MainMenu";

}  // namespace bk
