#pragma once

#include "platform/painter.h"
#include "runtime/platform.h"

struct SDL_Cursor;
union SDL_Event;
struct SDL_Window;

namespace platform {

// A resizable window that shows a stage, and the loop that runs the stage on the real clock.
class Window {
 public:
  // Throws if there is no display.
  Window(const char* title, const std::filesystem::path& assets, rt::Stage& stage);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Runs until the app quits, the window is closed or a signal asks to end; the app is deactivated last.
  // It sleeps whenever nothing is due.
  void run(rt::App& app, const rt::System& system);
  // Shows what has changed on the stage. Returns the areas redrawn, in pixels.
  std::vector<rt::Rect> present();

 private:
  bool handle(const SDL_Event& event, rt::App& app);
  void setActive(bool active, rt::App& app);
  rt::Point toStage(int x, int y) const;
  rt::Duration framePeriod() const;

  rt::Stage& stage_;
  Painter painter_;
  SDL_Window* window_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool active_ = false;
};

}  // namespace platform
