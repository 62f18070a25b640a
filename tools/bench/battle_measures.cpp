#include <fmt/format.h>

#include "bench/floor.h"
#include "bench/gauges.h"
#include "bench/measures.h"
#include "common/horde.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"

namespace bk {
namespace {

/// Until the two sides have met, and the dead are replaced as fast as they fall.
constexpr int kWarmUpSteps = 400;
/// Battle and floor take turns, so that both meet the same noise, but each keeps its turn for long enough to have the
/// caches to itself.
constexpr int kTurns = 20;
constexpr int kStepsPerTurn = 50;

void WarmUp(Horde& horde) {
  for (int i = 0; i < kWarmUpSteps; ++i) horde.Step();
}

/// Gives the slowest hundredth of the steps over the median.
double CompareWithFloor(const HeadlessGame::Options& options, int units) {
  HeadlessGame game(options);
  Horde horde(game, units);
  WarmUp(horde);
  Floor floor(units);

  Timings steps;
  Timings floorSteps;
  const Horde::Census before = horde.TakeCensus();
  double present = 0;
  double fighting = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    for (int i = 0; i < kStepsPerTurn; ++i) {
      steps.Take([&] {
        if (i == kStepsPerTurn / 2) horde.FellBuilding();
        horde.Step();
      });
    }
    for (int i = 0; i < kStepsPerTurn; ++i) floorSteps.Take([&] { floor.Step(); });
    const Horde::Census census = horde.TakeCensus();
    present += census.units;
    fighting += census.fighting;
  }

  const Horde::Census after = horde.TakeCensus();
  fmt::print(
      stderr,
      "# {:.0f} units, {:.0f} with a target in reach; {} died, {} buildings fell; step {:.3f} ms, floor {:.3f} ms\n",
      present / kTurns, fighting / kTurns, after.deaths - before.deaths, after.fallenBuildings - before.fallenBuildings,
      steps.Mean() * 1000, floorSteps.Mean() * 1000);
  Report(fmt::format("step_vs_floor_{}", units), steps.Mean() / floorSteps.Mean());
  return steps.SlowestOverMedian();
}

}  // namespace

void MeasureSteps(const HeadlessGame::Options& options) {
  const double spikes = CompareWithFloor(options, 500);
  Report("p99_vs_median", std::max(spikes, CompareWithFloor(options, 1000)));
}

void MeasureFrame(const HeadlessGame::Options& options) {
  HeadlessGame game(options);
  Horde horde(game, 500);
  WarmUp(horde);

  // The steps are timed on their own first: building frames between them would slow them, and flatter the ratio.
  Timings steps;
  Timings frames;
  Renderer& renderer = Renderer::Instance();
  int drawCalls = 0;
  for (int turn = 0; turn < kTurns / 2; ++turn) {
    for (int i = 0; i < kStepsPerTurn; ++i) steps.Take([&] { horde.Step(); });
    for (int i = 0; i < kStepsPerTurn; ++i) {
      horde.Step();
      frames.Take([&] { renderer.BuildFrame(); });
      drawCalls = std::max(drawCalls, renderer.Statistics().drawCalls);
    }
  }

  fmt::print(stderr, "# {} triangles built in {:.3f} ms\n", renderer.Statistics().triangles, frames.Mean() * 1000);
  Report("draw_calls", drawCalls);
  Report("draw_cpu_vs_step", frames.Mean() / steps.Mean());
}

void MeasureMemory(const HeadlessGame::Options& options) {
  HeadlessGame game(options);
  Horde horde(game, 500);
  Renderer& renderer = Renderer::Instance();
  double heap = 0;
  for (int i = 0; i < kWarmUpSteps + kTurns * kStepsPerTurn; ++i) {
    horde.Step();
    renderer.BuildFrame();
    Audio::TakeCapture();
    heap = std::max(heap, HeapMegabytes());
  }

  // Only now is there a driver, which may keep its textures on our heap.
  for (int i = 0; i < kStepsPerTurn; ++i) {
    horde.Step();
    game.Draw();
  }
  const double textures = static_cast<double>(renderer.Statistics().textureBytes) / kMegabyte;
  fmt::print(stderr, "# heap {:.0f} MB, textures {:.0f} MB\n", heap, textures);
  Report("memory_mb", heap + textures);
}

}  // namespace bk
