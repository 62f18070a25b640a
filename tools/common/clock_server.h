#pragma once

#include <memory>
#include <string>

namespace bk {

/// Stands in for the server clock, on loopback.
class ClockServer {
 public:
  ClockServer();
  ~ClockServer();

  /// For the setting `serverClockAddress`.
  std::string Address() const;
  /// What it answers from now on. An empty date leaves the header out.
  void Answer(std::string date, int status = 200);

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace bk
