#pragma once

#include <string_view>

namespace bk::bot {

enum class Phase { None, Draw, Day, Dusk, Night, Dawn, Over };

/// `None` outside a level.
Phase CurrentPhase();
std::string_view NameOf(Phase phase);

}  // namespace bk::bot
