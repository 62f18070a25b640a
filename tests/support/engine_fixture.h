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

namespace bk {

/// The engine with an empty world, no window and a virtual clock.
class EngineFixture : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int count = 1, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine.Tick(seconds);
  }
  void RunFor(double realSeconds) { Frames(static_cast<int>(std::lround(realSeconds / kFrame))); }

  /// Adds a template written in the test.
  Template<> MakeTemplate(const std::string& yaml) {
    const std::string name = "test-" + std::to_string(++_templates);
    Content::Instance().Provide("templates/" + name + ".yaml", yaml);
    return Content::LoadTemplate(name);
  }
  Entity& SpawnYaml(const std::string& yaml) { return MakeTemplate(yaml).Spawn(); }

  LogRecorder log;
  TemporaryFolder folder;
  platform::Platform platform{{.dataDirectory = folder.Path()}};
  Engine engine{{.contentDirectory = platform::ContentDirectory()}};

 private:
  int _templates = 0;
};

}  // namespace bk
