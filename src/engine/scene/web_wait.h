#pragma once

#include "engine/scene/sequence.h"
#include "platform/web_client.h"

namespace bk {

/// Waits for a web request and gives its response. If the sequence ends first, the request is cancelled.
///
///     const platform::WebResponse response = co_await Reply(web.Head(address));
class Reply final : public Wait {
 public:
  explicit Reply(platform::WebRequest request) : _request(std::move(request)) {}

  bool IsOver() override { return _request.IsDone(); }
  platform::WebResponse await_resume() const { return _request.Response(); }

 private:
  platform::WebRequest _request;
};

}  // namespace bk
