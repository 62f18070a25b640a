/*
 * Checks an offscreen window at both ends: the pixels it saves as a screenshot and the finger
 * events it makes from SDL's mouse events. Both tests hinge on the y axis, which runs upwards in
 * the game and in OpenGL but downwards in image files and SDL.
 */
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL_events.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace bk::platform {
namespace {

TEST(Window, OffscreenScreenshotIsUprightAndWholeAfterGrowing) {
  const TemporaryFolder folder;
  Window window({.size = {64, 32}, .offscreen = true});
  window.Resize({200, 100});
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // Counted from the lower left, this is the top right corner, and it lies outside the first 64 by
  // 32 pixels, so it is red only if the buffer grew.
  glScissor(190, 90, 10, 10);
  glClearColor(1, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(window.SaveScreenshot(folder / "shot.png"));

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(IMG_Load((folder / "shot.png").c_str()),
                                                                      SDL_FreeSurface);
  ASSERT_EQ(glm::ivec2(shot->w, shot->h), glm::ivec2(200, 100));
  const auto* pixels = static_cast<const std::uint32_t*>(shot->pixels);
  // The file's first row is the top one, so index 199 is the red corner and the last index is the
  // bottom right. The alpha of 0 that was drawn has to be saved as 255.
  EXPECT_EQ(pixels[199], SDL_MapRGBA(shot->format, 255, 0, 0, 255));
  EXPECT_EQ(pixels[200 * 99 + 199], SDL_MapRGBA(shot->format, 0, 0, 0, 255));
}

TEST(Window, MouseIsAFingerOnlyWhileItsLeftButtonIsHeld) {
  Window window({.size = {256, 128}, .offscreen = true});
  for (SDL_Event event :
       {SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
        SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 8, .y = 28}},
        SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 9, .y = 29}},
        SDL_Event{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 9, .y = 30}}}) {
    SDL_PushEvent(&event);
  }

  using enum FingerEvent::Phase;
  using Seen = std::vector<std::pair<FingerEvent::Phase, glm::vec2>>;
  Seen seen;
  for (const WindowEvent& event : window.PollEvents()) {
    seen.emplace_back(std::get<FingerEvent>(event).phase, std::get<FingerEvent>(event).position);
  }
  // The motion without a button and the right button leave no trace. The height of 128 turns y
  // around: 28 becomes 100, 29 becomes 99 and 30 becomes 98.
  EXPECT_EQ(seen, (Seen{{Down, {8, 100}}, {Move, {9, 99}}, {Up, {9, 98}}}));
}

}  // namespace
}  // namespace bk::platform
