/*
 * Runs HTTP transfers on one curl multi handle, driven from Poll without blocking. Prepare sets up
 * a Transfer with the options that all requests share, Head or PostForm adds its own, and the
 * WebRequest constructor hands it to the multi handle. During Poll curl calls OnHeader and OnBody
 * to collect the reply, and each finished transfer is then completed. The session is shared, so
 * the multi handle outlives every transfer that is registered with it.
 */
#include "platform/web_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace bk::platform {
namespace {

constexpr long kMostRedirects = 5;

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string PercentEncode(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded.get();
}

bool IsLoopback(const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
  const std::string name = host;
  curl_free(host);
  return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

}  // namespace

struct WebClient::Session {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  int running = 0;
};

// curl keeps raw pointers to this object, as callback data and as the handle's private pointer. It
// therefore can't be copied and lives on the heap, where it stays put while the WebRequest that
// owns it is moved.
struct WebRequest::Transfer {
  explicit Transfer(std::shared_ptr<WebClient::Session> owner) : session(std::move(owner)) {}
  // The easy handle must leave the multi handle before it is cleaned up. This body runs before the
  // members are destroyed, and `session` is declared before `handle`, so it goes after it.
  ~Transfer() { curl_multi_remove_handle(session->multi.get(), handle.get()); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle.get(), option, value);
  }

  /// Makes the request fail at the next poll, without leaving the machine: curl has no address to try.
  void Refuse(std::string reason) {
    response.error = std::move(reason);
    Set(CURLOPT_URL, static_cast<const char*>(nullptr));
  }

  /// False stops the transfer.
  bool Admit(std::size_t bytes) {
    // Headers and body share one limit, and the headers of redirects count too. A total of exactly
    // 1,048,576 bytes passes; one more fails.
    received += bytes;
    if (received > WebClient::kLargestReply) response.error = "The reply is too large";
    return response.error.empty();
  }

  // Returning a count other than `bytes` makes curl abort the transfer. The unnamed size argument
  // is always 1, so `bytes` is the full length.
  static std::size_t OnHeader(char*, std::size_t, std::size_t bytes, Transfer* transfer) {
    return transfer->Admit(bytes) ? bytes : 0;
  }

  static std::size_t OnBody(char* data, std::size_t, std::size_t bytes, Transfer* transfer) {
    if (!transfer->Admit(bytes)) return 0;
    transfer->response.body.append(data, bytes);
    return bytes;
  }

  // Called once curl has finished with the transfer, whether it worked or not. Without any
  // response the status stays 0.
  void Complete(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The -1 picks the last response of a redirect chain. When a header name repeats, the later
    // value replaces the earlier one.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle.get(), CURLH_HEADER, -1, header));) {
      response.headers[LowerCase(header->name)] = header->value;
    }
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    // A reason set by Refuse or Admit is kept, as curl's own text would only describe the side
    // effect. Otherwise a completed 404 gives "HTTP error 404", and a failed connection gives
    // curl's message.
    if (!response.succeeded && response.error.empty()) {
      response.error = result == CURLE_OK ? fmt::format("HTTP error {}", status) : curl_easy_strerror(result);
    }
    done = true;
  }

  std::shared_ptr<WebClient::Session> session;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  WebResponse response;
  std::size_t received = 0;
  bool done = false;
};

std::string WebResponse::Header(std::string_view name) const {
  const auto found = headers.find(LowerCase(name));
  return found != headers.end() ? found->second : "";
}

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {
  curl_multi_add_handle(_transfer->session->multi.get(), _transfer->handle.get());
}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const { return _transfer->done; }

const WebResponse& WebRequest::Response() const { return _transfer->response; }

// Names and values are escaped separately, so the separators stay unambiguous: {"a", "1 2"} and
// {"b", "&"} give "a=1%202&b=%26".
std::string EncodeForm(const WebForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return body;
}

WebClient::WebClient(Options options) : _options(std::move(options)) {
  // A static local runs the global set-up once per process, and before the first Session creates
  // its multi handle.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  _session = std::make_shared<Session>();
}

std::unique_ptr<WebRequest::Transfer> WebClient::Prepare(const std::string& address,
                                                         std::chrono::milliseconds timeout) const {
  using Transfer = WebRequest::Transfer;
  auto transfer = std::make_unique<Transfer>(_session);
  transfer->Set(CURLOPT_URL, address.c_str());
  transfer->Set(CURLOPT_PROTOCOLS_STR, "http,https");
  // The limit covers the whole transfer, redirects included. To curl, 0 means no limit.
  transfer->Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  transfer->Set(CURLOPT_USERAGENT, "Brightkeep");
  transfer->Set(CURLOPT_PRIVATE, transfer.get());
  transfer->Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  transfer->Set(CURLOPT_HEADERDATA, transfer.get());
  transfer->Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  transfer->Set(CURLOPT_WRITEDATA, transfer.get());
  // Otherwise cancelling, or timing out, stalls the game until a slow name look-up has returned.
  transfer->Set(CURLOPT_QUICK_EXIT, 1L);
  // This takes the place of the system's bundle file only; the system's folder of authorities is still consulted.
  if (!_options.extraTrustedAuthority.empty()) transfer->Set(CURLOPT_CAINFO, _options.extraTrustedAuthority.c_str());

  if (IsLoopback(address)) {
    // An empty proxy overrides any proxy from the environment, so that loopback requests connect
    // directly.
    transfer->Set(CURLOPT_PROXY, "");
  } else if (_options.loopbackOnly) {
    transfer->Refuse("No network");
  }
  return transfer;
}

WebRequest WebClient::Head(const std::string& address, std::chrono::milliseconds timeout) {
  auto transfer = Prepare(address, timeout);
  // The redirect options matter only here: curl doesn't follow redirects by default, so a 302 to
  // PostForm ends as "HTTP error 302".
  transfer->Set(CURLOPT_NOBODY, 1L);
  transfer->Set(CURLOPT_FOLLOWLOCATION, 1L);
  transfer->Set(CURLOPT_MAXREDIRS, kMostRedirects);
  transfer->Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  return WebRequest(std::move(transfer));
}

WebRequest WebClient::PostForm(const std::string& address, const WebForm& form, std::chrono::milliseconds timeout) {
  auto transfer = Prepare(address, timeout);
  // curl copies the body at this call. Plain CURLOPT_POSTFIELDS would keep a pointer to the
  // temporary string, which is gone after this line.
  transfer->Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
  if (!address.starts_with("https://")) transfer->Refuse("The address is not https");
  return WebRequest(std::move(transfer));
}

void WebClient::Poll() {
  curl_multi_perform(_session->multi.get(), &_session->running);
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(_session->multi.get(), &queued)) {
    WebRequest::Transfer* transfer = nullptr;
    // The private pointer set in Prepare leads from curl's handle back to its Transfer.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Complete(message->data.result);
  }
}

void WebClient::Finish() {
  constexpr int kLongestNapMs = 100;
  // The first Poll starts requests that were only just added and sets `running`, which would
  // otherwise still hold the count from an earlier poll. Between polls curl sleeps until there is
  // network activity, or for 100 ms at most.
  for (Poll(); _session->running > 0; Poll()) {
    curl_multi_poll(_session->multi.get(), nullptr, 0, kLongestNapMs, nullptr);
  }
}

}  // namespace bk::platform
