/*
 * Runs a small HTTP server on its own thread, which answers HEAD requests for the root path with a
 * chosen status and Date header. That thread and the callers of Answer share the reply under a
 * mutex. The constructor returns only once the server is running, so the address can be used at
 * once.
 */
#include "common/clock_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace bk {

struct ClockServer::State {
  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::string date;
  int status = 200;
  // Declared last so that it is destroyed first: it is joined while the server and the mutex that
  // it uses still exist.
  std::jthread thread;
};

ClockServer::ClockServer() : _state(std::make_unique<State>()) {
  State& state = *_state;
  state.server.set_keep_alive_max_count(1);
  state.server.Get("/", [&state](const httplib::Request& request, httplib::Response& reply) {
    const std::scoped_lock lock(state.mutex);
    // The library passes HEAD requests to Get handlers too, so the method has to be told apart
    // here.
    reply.status = request.method == "HEAD" ? state.status : 405;
    if (!state.date.empty()) reply.set_header("Date", state.date);
  });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

// Makes the listening call return, without which joining the thread would wait for ever.
ClockServer::~ClockServer() { _state->server.stop(); }

std::string ClockServer::Address() const { return "http://127.0.0.1:" + std::to_string(_state->port) + "/"; }

void ClockServer::Answer(std::string date, int status) {
  const std::scoped_lock lock(_state->mutex);
  _state->date = std::move(date);
  _state->status = status;
}

}  // namespace bk
