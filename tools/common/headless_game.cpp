/*
 * Boots the game and drives it a frame at a time, so that game time passes only through Frame.
 * RunFor and RunUntil turn seconds into whole frames, and drawing is separate from both.
 */
#include "common/headless_game.h"

#include "core/boot/bootstrapper.h"
#include "core/state/scene_names.h"
#include "engine/content/content.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "platform/paths.h"

namespace bk {

HeadlessGame::HeadlessGame(Options options)
    : _platform(std::move(options.platform)),
      _engine({.contentDirectory = platform::ContentDirectory(), .seed = options.seed, .audio = options.audio}) {
  // The screen size and the replaced texts are set before the start-up hook and the first scene,
  // so that both find them in place.
  Screen::SetSize(options.screen);
  for (auto& [path, text] : options.content) Content::Instance().Provide(path, std::move(text));
  Bootstrapper::Execute();
  Scenes::Load(kBootScene);
}

void HeadlessGame::Frame(double seconds) {
  _platform.Web().Finish();
  _engine.Tick(seconds);
}

void HeadlessGame::RunFor(double seconds) {
  // Rounded because the division may fall just short of a whole number: 0.1 seconds are 6 frames.
  // Less than half a frame runs none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time, and a limit of zero still tests it once.
  for (long frames = std::lround(mostSeconds / kFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void HeadlessGame::Draw() {
  const glm::ivec2 size = Screen::Size();
  if (!_platform.GetWindow()) _platform.OpenWindow({.size = size, .offscreen = true});
  // The screen may have changed size since the window was opened.
  if (_platform.GetWindow()->Size() != size) _platform.GetWindow()->Resize(size);
  Renderer::Instance().Draw();
}

bool HeadlessGame::SaveScreenshot(const std::filesystem::path& file) {
  Draw();
  return _platform.GetWindow()->SaveScreenshot(file);
}

}  // namespace bk
