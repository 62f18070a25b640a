/*
 * Folds the list of kinds read from content into a bit mask, where a kind named twice changes
 * nothing.
 */
#include "combat/health/target_type.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TargetType)

TargetType::Set TargetType::Set::FromContent(const Node& node, Binder& binder) {
  std::vector<Type> types;
  ReadValue(node, types, binder);
  Set set;
  for (const Type type : types) set._bits |= Bit(type);
  return set;
}

}  // namespace bk
