#include "powers/abilities/ability.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Ability)

}  // namespace bk
