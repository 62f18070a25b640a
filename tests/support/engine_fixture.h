/*
 * Ticks a bare engine by hand, so time passes in a test only through the frames that it asks for.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"
#include "support/yaml_template.h"

namespace bk {

/// The engine with an empty world, no window and a virtual clock.
class EngineFixture : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int count = 1, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine.Tick(seconds);
  }
  // Rounds to whole frames: 2 seconds make 120, and less than half a frame makes none.
  void RunFor(double realSeconds) { Frames(static_cast<int>(std::lround(realSeconds / kFrame))); }

  // The order counts: the platform needs the folder's path, and destruction runs backwards, from
  // the engine to the log.
  LogRecorder log;
  TemporaryFolder folder;
  platform::Platform platform{{.dataDirectory = folder.Path()}};
  Engine engine{{.contentDirectory = platform::ContentDirectory()}};
};

}  // namespace bk
