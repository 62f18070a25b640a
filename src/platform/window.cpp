/*
 * Wraps an SDL window with an OpenGL ES context, either on the desktop or offscreen. Native holds
 * the video system, the window and the context, which depend on each other in that order.
 * PollEvents drains SDL's queue through Translate, which turns mouse and touch input into one kind
 * of finger event, in pixels from the bottom left, and drops what the game has no use for.
 * Offscreen windows take the same path except where resizing, the minimum size and display sync
 * differ.
 */
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "platform/log.h"
#include "platform/startup_error.h"

namespace bk::platform {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void FailWithoutGl() {
  throw StartupError(fmt::format("This game needs OpenGL ES 3.0, which could not be started: {}", SDL_GetError()));
}

// Holds SDL's video subsystem open for as long as it lives. The hints are set before
// SDL_InitSubSystem because the choice of driver and the signal handlers are settled during
// initialisation.
class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    // Override priority makes this win over a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A script's run must stay interruptible although nobody reads its quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Each device reports as itself; otherwise every touch would also arrive as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through GLX, a machine without a driver ends in an X error before we can say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw StartupError(fmt::format("Can't open the display: {}", SDL_GetError()));
    }
    // With no display SDL falls back on drawing offscreen, and the player would wait for a window that never comes.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
      // The destructor doesn't run for an object whose constructor throws, so the subsystem has to
      // be closed by hand here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw StartupError("Can't open the display: none was found");
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

// The attributes must be set before the window is created, since SDL uses them to choose its pixel
// format. Resize calls this again, and gets a window that matches the existing context.
WindowHandle CreateWindow(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(size, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  WindowHandle window(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                       options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      SDL_DestroyWindow);
  if (!window) FailWithoutGl();
  return window;
}

// Matches the key's meaning in the current layout, not its position. Both Enter keys give the same
// Key; keys outside the table give none.
std::optional<Key> ToKey(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
      {SDLK_SPACE, Key::Space}};
  for (const auto& [keyCode, key] : kKeys) {
    if (keyCode == code) return key;
  }
  return std::nullopt;
}

/// `windowSize` is in the desktop's units, which on a dense display are larger than `pixels`.
std::optional<WindowEvent> Translate(const SDL_Event& event, glm::vec2 windowSize, glm::vec2 pixels) {
  using enum FingerEvent::Phase;
  // Takes a share of the window, measured from the top left, to pixels from the bottom left. In a
  // 640x360 window with 1280x720 pixels, a click at (160, 90) is the share (0.25, 0.25) and lands
  // on (320, 540).
  const auto toScreen = [&](glm::vec2 share) { return glm::vec2(share.x, 1 - share.y) * pixels; };
  const auto mouse = [&](FingerEvent::Phase phase, int x, int y) {
    return FingerEvent{phase, FingerEvent::kMouse, toScreen(glm::vec2(x, y) / windowSize)};
  };
  const auto touch = [&](FingerEvent::Phase phase) -> std::optional<WindowEvent> {
    // A laptop's touch pad reports fingers too, but they aren't on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL gives finger positions as shares of the window already, so unlike the mouse's they
    // aren't divided by its size.
    return FingerEvent{phase, event.tfinger.fingerId, toScreen({event.tfinger.x, event.tfinger.y})};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, as a finger that isn't touching has no
      // position to report.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return mouse(Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return touch(Down);
    case SDL_FINGERMOTION:
      return touch(Move);
    case SDL_FINGERUP:
      return touch(Up);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_KEYDOWN:
      if (const auto key = ToKey(event.key.keysym.sym)) return KeyEvent{*key};
      return std::nullopt;
    case SDL_QUIT:
      return QuitEvent{};
    default:
      return std::nullopt;
  }
}

}  // namespace

// The order of the members matters: each initialiser uses the ones above it, and destruction runs
// backwards, so the context goes before its window and the window before the video system. If a
// later member throws, those already built are released.
struct Window::Native {
  explicit Native(WindowOptions windowOptions) : options(std::move(windowOptions)) {}

  WindowOptions options;
  VideoSystem video{options.offscreen};
  WindowHandle window = CreateWindow(options);
  ContextHandle context{SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext};
};

Window::Window(WindowOptions options) : _native(std::make_unique<Native>(std::move(options))) {
  // SDL_GL_CreateContext reports failure with a null pointer and on success makes the context
  // current, so no further call is needed for that.
  if (!_native->context) FailWithoutGl();
  if (!_native->options.offscreen) {
    SDL_SetWindowMinimumSize(_native->window.get(), kSmallestSize.x, kSmallestSize.y);
    // Waits for the display's refresh at each swap. The result isn't checked, because a driver may
    // decline and the game still runs.
    SDL_GL_SetSwapInterval(1);
  }
  // SDL may switch text input on by itself when video starts, so the window turns it off until
  // someone asks for it.
  SetTextEntry(false);
}

Window::~Window() = default;

// Asks for the drawable size, not the window size, because on a dense display a window of 1280x720
// units can have 2560x1440 pixels.
glm::ivec2 Window::Size() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(_native->window.get(), &size.x, &size.y);
  return size;
}

void Window::Resize(glm::ivec2 size) {
  // Stored first because CreateWindow takes the size from the options.
  _native->options.size = size;
  if (!_native->options.offscreen) return SDL_SetWindowSize(_native->window.get(), size.x, size.y);

  // An offscreen surface can't change size, so the context moves to a new one.
  WindowHandle resized = CreateWindow(_native->options);
  if (SDL_GL_MakeCurrent(resized.get(), _native->context.get()) != 0) FailWithoutGl();
  // The old window is destroyed by this assignment, so the context must already be current on the
  // new one.
  _native->window = std::move(resized);
}

std::vector<WindowEvent> Window::PollEvents() {
  // Pumping first lets a pending resize take effect before the size is read, so that clicks are
  // scaled by the window's present size.
  SDL_PumpEvents();
  glm::ivec2 windowSize{};
  SDL_GetWindowSize(_native->window.get(), &windowSize.x, &windowSize.y);
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event, windowSize, Size())) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::Present() { SDL_GL_SwapWindow(_native->window.get()); }

// Reads framebuffer 0 back to memory, flips it and writes it as a PNG file. It leaves framebuffer
// 0 bound for reading. False means that the image couldn't be made or saved.
bool Window::SaveScreenshot(const std::filesystem::path& file) const {
  const glm::ivec2 size = Size();
  // Four bytes a pixel make each row a multiple of 4, so GL's default row alignment adds no
  // padding.
  const int pitch = size.x * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  // GL's rows run from the bottom, an image's from the top.
  const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * pitch; };
  // Swaps rows from the outside in: with 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  // The screen is opaque, whatever blending has left in the alpha channel.
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;

  // The surface borrows `pixels` without copying, so the vector has to outlive it.
  const SurfaceHandle image(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return image && IMG_SavePNG(image.get(), file.c_str()) == 0;
}

void Window::SetIcon(const std::filesystem::path& image) {
  const SurfaceHandle icon(IMG_Load(image.c_str()), SDL_FreeSurface);
  // A missing icon isn't worth stopping for; the window keeps the one it has.
  if (!icon) return Log::Warning("Can't load the window's icon: {}", SDL_GetError());
  SDL_SetWindowIcon(_native->window.get(), icon.get());
}

void Window::SetTextEntry(bool on) {
  // Repeated calls with the same value do nothing, so callers needn't track the state.
  if (on == static_cast<bool>(SDL_IsTextInputActive())) return;
  on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace bk::platform
