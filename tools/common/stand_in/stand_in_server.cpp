/*
 * Runs an HTTPS server on a thread of its own and answers from state that it shares with the
 * owner's thread. Each routed request goes through `Serve`, which records what was posted and then
 * gives the override for the path or, without one, the reply of the clock or the ranked service.
 * The setters and `TakeRequests` lock the same mutex as `Serve`. The destructor has to wake
 * hanging replies, or their threads would never finish.
 */
#include "common/stand_in/stand_in_server.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/stand_in/certificate.h"
#include "common/stand_in/ranked_service.h"
#include "platform/files.h"

namespace bk {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// A reply that hangs holds one of these until the server stops, while the others go on serving.
constexpr std::size_t kThreads = 4;

}  // namespace

struct StandInServer::State {
  std::chrono::sys_seconds Now() const {
    return time.value_or(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
  }

  Reply OwnReply(const httplib::Request& request) {
    if (request.path == kClockPath) {
      const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Now()));
      // The clock is read from the Date header, so the reply has no body. Only HEAD gets a 200.
      return {.status = request.method == "HEAD" ? 200 : 405, .date = fmt::format("{:%a, %d %b %Y %T} GMT", now)};
    }
    // The route's pattern captures the request's name: "/BrightkeepPVP/SignIn.php" gives "SignIn".
    // An unknown name is a 404, but a refusal by the service is still a 200 with its error in the
    // body.
    const auto body = service.Answer(request.matches[1], request.params, Now());
    return {.status = body ? 200 : 404, .body = body.value_or("")};
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    if (request.method == "POST") {
      requests.push_back({request.path, request.get_header_value("Content-Type"), request.body});
    }
    // A path not seen before gets an empty entry here, which means no override, just as one reset
    // through `Override` does.
    const std::optional<Reply>& fixed = overrides[request.path];
    // This has to be a copy: the wait below gives up the mutex, and `Override` may change the
    // entry meanwhile.
    const Reply reply = fixed ? *fixed : OwnReply(request);
    // Waiting releases the mutex, so other requests and the setters carry on. The predicate covers
    // spurious wakeups and a stop that came before the wait.
    if (reply.hangs) stopped.wait(lock, [this] { return stopping; });
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
    if (!reply.date.empty()) response.set_header("Date", reply.date);
  }

  // Requests are served on other threads; the mutex guards all of this group.
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  RankedService service;
  std::optional<std::chrono::sys_seconds> time;
  std::map<std::string, std::optional<Reply>> overrides;
  std::vector<Request> requests;

  LoopbackCertificate certificate;
  httplib::SSLServer server{certificate.Certificate(), certificate.Key()};
  int port = 0;
  // Declared last so that it is destroyed first: its destructor joins the thread while the server
  // and the mutex still exist.
  std::jthread listener;
};

StandInServer::StandInServer() : _state(std::make_unique<State>()) {
  httplib::Server& server = _state->server;
  const auto serve = std::bind_front(&State::Serve, _state.get());
  server.Get(kClockPath, serve);
  server.Post(R"(/BrightkeepPVP/(\w+)\.php)", serve);
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A connection that is kept alive would hold up stopping.
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);

  // Binding before the thread starts makes the port known to `Configure` and lets a failure be
  // thrown from the constructor.
  _state->port = server.bind_to_any_port(kLoopback);
  if (_state->port < 0) throw std::runtime_error("can't listen on the loopback address");
  _state->listener = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

// Hanging handlers are woken here but get the mutex back only when this body ends. They can then
// finish before `_state` is destroyed, which joins the listener.
StandInServer::~StandInServer() {
  const std::scoped_lock lock(_state->mutex);
  _state->stopping = true;
  _state->stopped.notify_all();
  _state->server.stop();
}

void StandInServer::Configure(platform::Settings& settings, const std::filesystem::path& folder) const {
  settings.rankedServiceAddress = fmt::format("https://{}:{}", kLoopback, _state->port);
  settings.serverClockAddress = settings.rankedServiceAddress + kClockPath;
  settings.extraTrustedAuthority = folder / "stand-in.pem";
  if (!platform::WriteFile(settings.extraTrustedAuthority, _state->certificate.Pem())) {
    throw std::runtime_error("can't write " + settings.extraTrustedAuthority.string());
  }
}

void StandInServer::SetTime(std::chrono::sys_seconds time) {
  const std::scoped_lock lock(_state->mutex);
  _state->time = time;
}

bool StandInServer::SetPoints(const std::string& username, int points) {
  const std::scoped_lock lock(_state->mutex);
  return _state->service.SetPoints(username, points);
}

void StandInServer::Override(const std::string& path, std::optional<Reply> reply) {
  const std::scoped_lock lock(_state->mutex);
  _state->overrides[path] = std::move(reply);
}

std::vector<StandInServer::Request> StandInServer::TakeRequests() {
  const std::scoped_lock lock(_state->mutex);
  // Takes the list and leaves an empty one under a single lock, so no request is lost or handed
  // out twice.
  return std::exchange(_state->requests, {});
}

}  // namespace bk
