/*
 * Registers the base class of data assets as an authored type.
 */
#include "engine/content/asset.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Asset)

}  // namespace bk
