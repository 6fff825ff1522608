/*
 * Shows the stage in an SDL window and drives it by the steady clock. The loop in run draws the
 * changes, sleeps until a timer or frame is due or an event comes in, moves the stage to the
 * present and then handles the waiting events. Mouse positions are scaled from window to stage
 * units on the way in, and the painter writes straight into the window's surface. Focus changes
 * pass through the flag active_, which filters out repeats.
 */
#include "platform/window.h"

#include <SDL.h>

#include <csignal>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStartWidth = 1200;
constexpr int kStartHeight = 720;
constexpr auto kNetworkWatchPeriod = 2s;

std::optional<rt::Key> keyOf(const SDL_KeyboardEvent& event) {
  const SDL_Scancode code = event.keysym.scancode;
  // Auto-repeats, modifiers and lock keys yield nothing, so that holding a key counts once and
  // Shift alone is not reported as Other.
  if (event.repeat || (code >= SDL_SCANCODE_LCTRL && code <= SDL_SCANCODE_MODE) || code == SDL_SCANCODE_CAPSLOCK ||
      code == SDL_SCANCODE_NUMLOCKCLEAR) {
    return std::nullopt;
  }
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return rt::Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return rt::Key::Menu;
    case SDLK_AC_SEARCH: return rt::Key::Search;
    default: return rt::Key::Other;
  }
}

// SDL turns SIGINT and SIGTERM into a quit, which saves. A hang-up is to end the game in the same way.
void hangUpAsTerminate(int /*signal*/) { std::raise(SIGTERM); }

// Puts `handler` in place of `expected`, and leaves any other, such as a hang-up that is to be ignored.
void replaceHandler(int signal, void (*expected)(int), void (*handler)(int)) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  if (action.sa_handler != expected) return;
  action.sa_handler = handler;
  sigaction(signal, &action, nullptr);
}

}  // namespace

Window::Window(const char* title, const std::filesystem::path& assets, rt::Stage& stage)
    : stage_(stage), painter_(assets) {
  // The first finger arrives as the mouse and finger events are ignored, so no touch is delivered twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL falls back on drivers that show nothing, and lets Wayland complain of its absence.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  // The hints above come first because SDL picks its video driver during this call.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("no display to open a window on");
  replaceHandler(SIGHUP, SIG_DFL, hangUpAsTerminate);
  // X11 takes pixels from shared memory, which spares loading a graphics driver.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth, kStartHeight,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 400, 240);
  SDL_StopTextInput();
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
  replaceHandler(SIGHUP, hangUpAsTerminate, SIG_DFL);
  SDL_FreeCursor(hand_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(rt::App& app, const rt::System& system) {
  // Sets the origin back by the stage's own time, so that now() carries on from there: with the
  // stage at 5 s, now() starts at 5 s and not at 0.
  const auto start = Clock::now() - stage_.now();
  const auto now = [start] { return std::chrono::duration_cast<rt::Duration>(Clock::now() - start); };
  rt::Timer watch = stage_.root().every(kNetworkWatchPeriod, [&, known = system.networkInterfaces()]() mutable {
    if (const auto found = system.networkInterfaces(); std::exchange(known, found) != found) app.networkChanged();
  });
  // The flag is already set when the first focus event arrives, so that event does not activate
  // the app twice.
  setActive(true, app);
  for (bool running = true; running;) {
    present();
    rt::Duration wake = stage_.nextDue().value_or(stage_.now());
    if (stage_.tweening()) wake = std::min(wake, stage_.now() + framePeriod());
    // Rounded up, as waking a fraction early would find nothing due and loop again: 0.4 ms becomes
    // 1 ms. A time already past gives 0, which only polls.
    const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - now(), rt::Duration{}));
    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(sleep.count())) != 0;
    // Time moves on before the events are handled, so a click meets the stage as it stands now,
    // not as it was before the sleep.
    stage_.advanceTo(now());
    for (; pending && running; pending = SDL_PollEvent(&event) != 0) running = handle(event, app);
  }
  watch.cancel();
  app.deactivate();
}

std::vector<rt::Rect> Window::present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // The painter writes 0x00RRGGBB words into the surface directly, so a pixel must have four bytes
  // with red in bits 16 to 23.
  if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xff0000) {
    throw std::runtime_error("the display has no 24-bit colour");
  }
  auto areas = painter_.paint(stage_.root(),
                              {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch});
  std::vector<SDL_Rect> rects;
  rects.reserve(areas.size());
  for (const rt::Rect& area : areas) {
    rects.push_back({static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                     static_cast<int>(area.height)});
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  SDL_Cursor* cursor = hand_ && stage_.pointerOverControl() ? hand_ : SDL_GetDefaultCursor();
  if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
  return areas;
}

// Returns false when the loop is to end.
bool Window::handle(const SDL_Event& event, rt::App& app) {
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEMOTION: stage_.pointerMove(toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) stage_.pointerDown(toStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage_.pointerUp(toStage(event.button.x, event.button.y));
      break;
    case SDL_KEYDOWN:
      if (const auto key = keyOf(event.key)) app.keyDown(*key);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false, app); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true, app); break;
        // Either event can leave the old pixels unusable, so the next present redraws the whole
        // picture.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: painter_.forgetCanvas(); break;
        default: break;
      }
      break;
    default: break;
  }
  return true;
}

void Window::setActive(bool active, rt::App& app) {
  // Minimising a window often brings a loss of focus as well; the second event finds the flag
  // unchanged and stops here.
  if (std::exchange(active_, active) == active) return;
  active ? app.activate() : app.deactivate();
}

rt::Point Window::toStage(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Each axis has its own scale because the picture is stretched: x = 600 in a window 1200 wide
  // lands at half the stage's width.
  return {x * rt::kStageArea.width / width, y * rt::kStageArea.height / height};
}

rt::Duration Window::framePeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
  // SDL gives 0 for an unknown rate, and a failed query leaves mode zeroed; 60 Hz then stands in,
  // which also avoids dividing by zero.
  return rt::Duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

}  // namespace platform
