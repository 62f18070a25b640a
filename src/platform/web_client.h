#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bk::platform {

struct WebResponse {
  /// False for no connection, a time-out, an untrusted peer, an error status, or a broken or oversized reply.
  bool succeeded = false;
  int status = 0;
  std::string body;
  std::string error;                           ///< Why it failed. Never quotes a request's or a reply's body.
  std::map<std::string, std::string> headers;  ///< By lower-case name.

  /// The header's value, whatever the case of its name; empty when it is missing.
  std::string Header(std::string_view name) const;
};

/// A request under way. Destroying it cancels the transfer.
class WebRequest {
 public:
  struct Transfer;

  explicit WebRequest(std::unique_ptr<Transfer> transfer);
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  /// Never true before the client's next poll, even for a request that was refused.
  bool IsDone() const;
  /// Complete once the request is done.
  const WebResponse& Response() const;

 private:
  std::unique_ptr<Transfer> _transfer;
};

/// Names and values, in the order that they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// The form as an application/x-www-form-urlencoded body.
std::string EncodeForm(const WebForm& form);

/// Makes web requests without blocking. Certificates and host names are always verified; nothing is logged.
class WebClient {
 public:
  static constexpr std::size_t kLargestReply = 1 << 20;

  struct Options {
    std::filesystem::path extraTrustedAuthority;
    bool loopbackOnly = false;  ///< Requests to other machines fail as they would with no network.
  };

  explicit WebClient(Options options);

  /// Asks for headers only. Follows redirects, but only to https.
  [[nodiscard]] WebRequest Head(const std::string& address,
                                std::chrono::milliseconds timeout = std::chrono::seconds(30));
  /// A form may carry secrets, so an address that isn't https fails, and so does a redirect.
  [[nodiscard]] WebRequest PostForm(const std::string& address, const WebForm& form, std::chrono::milliseconds timeout);

  /// Moves all transfers on. Called once a frame.
  void Poll();
  /// Blocks until no transfer is left. A run on a virtual clock calls it so that replies take no game time.
  void Finish();

 private:
  struct Session;
  friend struct WebRequest::Transfer;

  std::unique_ptr<WebRequest::Transfer> Prepare(const std::string& address, std::chrono::milliseconds timeout) const;

  Options _options;
  std::shared_ptr<Session> _session;  // Shared with the requests, which may outlive the client.
};

}  // namespace bk::platform
