/*
 * Sends real requests from a WebClient to a small https server in the same process. SetUp makes a
 * certificate, registers one path for each behaviour under test and starts the server on its own
 * thread. Address builds a URL with the port the system chose, and Await drives a request to its
 * end. The client does its work in Poll and Finish, so a request is still open right after it was
 * made.
 */
#include "platform/web_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <thread>

#include "support/temporary_folder.h"

namespace bk::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// An https server on loopback, with a certificate for 127.0.0.1 that only `_client` trusts.
class WebClientTest : public testing::Test {
 protected:
  void SetUp() override {
    std::signal(SIGPIPE, SIG_IGN);  // Some clients here hang up on the server.
    const std::string makeCertificate = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>/dev/null",
        _folder.Path().string());
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    _server.emplace((_folder / "certificate.pem").c_str(), (_folder / "key.pem").c_str());
    // One request for each connection, so no idle connection lingers on the server.
    _server->set_keep_alive_max_count(1);
    _server->Post("/echo", [](const auto& request, auto& reply) {
      reply.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
    });
    // A single byte over the limit.
    _server->Post("/huge", [](const auto&, auto& reply) { reply.body.assign(WebClient::kLargestReply + 1, 'x'); });
    // Longer than the 100 ms timeout tested below and far shorter than the usual 10 s.
    _server->Post("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
    _server->Post("/moved", [](const auto&, auto& reply) { reply.set_redirect("/echo", 307); });
    // Puts the method into the reply's header, where a HEAD request, which gets no body, can still
    // read it.
    _server->Get("/clock", [](const auto& request, auto& reply) { reply.set_header("Date", request.method); });
    _server->Get("/to", [](const auto& request, auto& reply) { reply.set_redirect(request.get_param_value("next")); });
    _port = _server->bind_to_any_port("127.0.0.1");
    // Binding first makes the port known before the thread starts. SetUp then waits until the
    // server runs, so that neither a request nor stop() can come too early.
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    // Without stop() the thread would go on listening and its destructor would wait for it
    // forever. The server is missing if the certificate couldn't be made.
    if (_server) _server->stop();
  }

  std::string Address(std::string_view path, std::string_view site = "https://127.0.0.1") const {
    return fmt::format("{}:{}{}", site, _port, path);
  }

  WebResponse Await(WebRequest request) {
    EXPECT_FALSE(request.IsDone());
    _client.Finish();
    EXPECT_TRUE(request.IsDone());
    return request.Response();
  }

  TemporaryFolder _folder;
  std::optional<httplib::SSLServer> _server;
  // Declared after the server, so it is destroyed, and thereby joined, before the server it uses.
  std::jthread _thread;
  int _port = 0;
  // The path is handed over before SetUp has written the file, so the certificate has to be read
  // later than this.
  WebClient _client{{.extraTrustedAuthority = _folder / "certificate.pem", .loopbackOnly = true}};
};

TEST_F(WebClientTest, PostsTheFormEncodedAndInOrderPastACancelledRequest) {
  {
    // Dropping the request at the end of the block cancels it after Poll has set it going; the
    // next one must not suffer from that.
    const WebRequest cancelled = _client.PostForm(Address("/slow"), {}, 10s);
    _client.Poll();
  }
  const auto response = Await(_client.PostForm(Address("/echo"), {{"z", "a&b=c +é"}, {"a", ""}}, 10s));
  EXPECT_TRUE(response.succeeded) << response.error;
  // A space becomes %20 and not a plus, é its two UTF-8 bytes, and the empty value keeps its
  // equals sign.
  EXPECT_EQ(response.body, "application/x-www-form-urlencoded z=a%26b%3Dc%20%2B%C3%A9&a=");
}

TEST_F(WebClientTest, HeadFollowsRedirectsToHttpsOnly) {
  // The method is still HEAD after the redirect, and the header is found whatever its case.
  EXPECT_EQ(Await(_client.Head(Address("/to?next=/clock"))).Header("DATE"), "HEAD");
  const auto downgraded = Await(_client.Head(Address("/to?next=" + Address("/clock", "http://127.0.0.1"))));
  EXPECT_FALSE(downgraded.succeeded);
  EXPECT_THAT(downgraded.error, HasSubstr("Unsupported protocol"));
}

TEST_F(WebClientTest, FailuresSayWhy) {
  const std::pair<std::string, const char*> cases[] = {
      {Address("/missing"), "404"},
      {Address("/moved"), "307"},
      {Address("/huge"), "too large"},
      {Address("/echo", "https://localhost"), "certificate"},
      {Address("/echo", "http://127.0.0.1"), "not https"},
      {"https://127.0.0.1:1/", "connect"},
      {"https://127.0.0.1@ranked.invalid/", "No network"},
  };
  for (const auto& [address, reason] : cases) {
    const auto response = Await(_client.PostForm(address, {}, 10s));
    EXPECT_FALSE(response.succeeded) << address;
    EXPECT_THAT(response.error, HasSubstr(reason)) << address;
  }
  EXPECT_THAT(Await(_client.PostForm(Address("/slow"), {}, 100ms)).error, HasSubstr("Timeout"));

  // The same server is refused once its certificate isn't given as an extra authority.
  _client = WebClient({});
  EXPECT_THAT(Await(_client.PostForm(Address("/echo"), {}, 10s)).error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace bk::platform
