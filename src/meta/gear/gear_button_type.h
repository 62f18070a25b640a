#pragma once

namespace bk {

/// The role of a gear button, and of the popup that it opens.
enum class GearButtonType { Inventory, Equip, NotOwned, Dismantle };

}  // namespace bk
