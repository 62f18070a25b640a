/*
 * Counts the requests under way, so overlapping ones keep the overlay up until the last ends.
 */
#include "online/client/busy_overlay.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(BusyOverlay)

void BusyOverlay::CountRequests(int change) {
  _requests += change;
  GetEntity().SetActive(_requests > 0);
}

}  // namespace bk
