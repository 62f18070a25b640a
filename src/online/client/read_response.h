#pragma once

#include "online/client/records.h"
#include "platform/web_client.h"

namespace bk::ranked {

/// Reads a player state, a list of opponents or updated points. Any reply may be given: one that isn't JSON fails with
/// "Invalid JSON", and one of the wrong shape with "Invalid response format".
template <class T>
OnlineResponse<T> ReadResponse(const platform::WebResponse& reply);

}  // namespace bk::ranked
