/*
 * Creates the engine's modules and drives them through each frame in a fixed order. Tick handles
 * input first, then takes the physics steps that are due, runs the frame code, and last settles
 * layout, removals and a change of scene.
 */
#include "engine/engine.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sequences.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/canvases.h"
#include "platform/platform.h"

namespace bk {
namespace {

std::vector<std::string> ReadLayerNames(Content& content) {
  std::vector<std::string> names;
  for (const Node& name : content.Document("layers.yaml").At("layers").Items()) names.push_back(name.Text());
  return names;
}

}  // namespace

/// A module may use those above it, also while it is destroyed.
struct Engine::Modules {
  explicit Modules(const EngineOptions& options)
      : random(options.seed), audio(options.audio), content(options.contentDirectory) {}

  Time time;
  Random random;
  Audio audio;
  Content content;
  // Members are built in the order they are declared, so content is ready for this initializer to
  // read.
  Layers layers{ReadLayerNames(content)};
  Localization localization;
  Screen screen;
  Renderer renderer;
  Input input;
  Canvases canvases;
  Physics physics{CollisionTable(content.Document("layers.yaml").At("collisions"))};

  World world;
  Sequences sequences;
  Tweens tweens;
  Scenes scenes;
};

Engine::Engine(const EngineOptions& options) : _modules(std::make_unique<Modules>(options)) {}

// Clears the world while all modules still exist. Left to the members' destruction, the sequences,
// tweens and scenes would be gone before it.
Engine::~Engine() { _modules->world.Clear(); }

void Engine::Tick(double realSeconds) {
  Modules& m = *_modules;
  m.time.BeginFrame(realSeconds);
  m.world.RunFirstFrames();
  platform::Platform::Current().Poll();
  m.input.Dispatch();

  while (m.time.TakeStep()) StepPhysics();
  m.physics.SmoothBodies();

  m.world.RunFrames();
  m.tweens.Advance();
  m.sequences.ResumeDue();
  m.world.RunLateFrames();
  // Without a main camera, the origin is passed.
  m.audio.EndFrame(Camera::Main() ? Camera::Main()->Position() : Vec2(0));

  m.world.RunFirstFrames();
  Canvases::UpdateLayout();
  m.sequences.ResumeEndOfFrame();
  m.world.RemoveDoomed();
  // A new scene has its first frames before it is first drawn.
  if (m.scenes.ApplyPendingLoad()) m.world.RunFirstFrames();
  // Repeated because sequences, removals or a new scene may have changed things since the layout
  // above.
  Canvases::UpdateLayout();
}

void Engine::StepPhysics() {
  Modules& m = *_modules;
  m.physics.BeginStep();
  m.world.RunPhysicsSteps();
  m.physics.FinishStep();
  // Done after each step, so what is doomed in one step is gone before the next step of the same
  // frame.
  m.world.RemoveDoomed();
}

}  // namespace bk
