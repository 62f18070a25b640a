#pragma once

namespace bk {

/// Whether the player has this much amber. If not, a toast says so.
bool CheckAmber(int price);
/// Takes the amber if `CheckAmber` finds it.
bool TryPayAmber(int price);

}  // namespace bk
