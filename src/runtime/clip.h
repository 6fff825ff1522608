#pragma once

#include <memory>

#include "runtime/scripts.h"

namespace rt {

using namespace std::chrono_literals;

class Stage;

using Handler = std::function<void()>;

enum class Event {
  // These go to the topmost picture under the pointer and bubble up.
  Press,
  Release,
  Click,  // a press and a release on the same clip
  // These reach every clip that listens, wherever the pointer is and whether or not input is on.
  StageMove,
  StageRelease,
  EnterFrame,
};

// Names one timer. A handle whose timer is gone, or that never had one, does nothing.
class Timer {
 public:
  Timer() = default;

  bool running() const;
  void cancel();

 private:
  friend class Stage;
  explicit Timer(std::weak_ptr<bool> running) : running_(std::move(running)) {}

  std::weak_ptr<bool> running_;
};

struct Glow {
  std::uint32_t rgb = 0;
  double blur = 0;

  bool operator==(const Glow&) const = default;
};

// A node of the display tree. One without a timeline of its own follows the nearest timeline above it.
//
// A clip's listeners, timers and tweens end when it leaves the tree. It is destroyed only after the
// event in which it left, and until then go-tos, new timers and new tweens on it do nothing.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Stage& stage, Clip* parent, const Symbol& symbol, const Scripts* scripts);

  Pose pose;
  bool visible = true;
  bool inputEnabled = true;  // false lets the pointer pass through the clip and all that it holds
  std::optional<Glow> glow;
  std::string text;  // what a text field shows

  const Symbol& symbol() const { return symbol_; }
  const std::string& name() const { return symbol_.name; }
  Stage& stage() const { return stage_; }

  // --- The tree

  bool onStage() const { return onStage_; }
  Clip* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }  // bottom first
  // The nearest descendant of that name, or null. A path such as "box.lid" is looked up step by step.
  Clip* find(std::string_view path);
  // As `find`, but throws if there is none.
  Clip& operator[](std::string_view path);
  // The nearest ancestor of that name or symbol id. Throws if there is none.
  Clip& ancestor(std::string_view nameOrId) const;
  // Adds a clip on top of the children. `scripts` may be null and must outlive the clip's time on stage.
  Clip& add(const Symbol& symbol, const Scripts* scripts);
  void remove();
  void bringToFront();
  // Undoes `bringToFront`.
  void restoreDepth();
  // Makes an object that lives as long as this clip, in place of any made before.
  template <class T, class... Args>
  T& own(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    owned_ = object;
    return *object;
  }

  // --- The timeline. A go-to runs the frame's script before it returns, and throws on an unknown frame.

  int frame() const { return frame_; }
  std::string_view label() const;  // of the frame shown; empty if it has none
  bool shows(Frame frame) const { return symbol_.numberOf(frame) == frame_; }
  bool playing() const { return playing_; }
  void gotoAndStop(Frame frame) { goTo(frame, false); }
  void gotoAndPlay(Frame frame) { goTo(frame, true); }
  // Stays on the last frame.
  void nextFrame() { gotoAndStop(std::min(frame_ + 1, std::max(symbol_.frameCount, 1))); }
  void play() { playing_ = symbol_.frameCount > 1; }
  void stop() { playing_ = false; }

  // --- Input

  // A clip has one handler for each event and `owner`: arming again replaces it and keeps its turn.
  void on(Event event, Handler handler, const void* owner = nullptr);
  void off(Event event, const void* owner = nullptr);
  bool listensFor(Event event) const;
  // The pointer in this clip's own coordinates; `parent()->pointer()` is comparable with `pose`.
  Point pointer() const;

  // --- Time

  Timer after(Duration delay, Handler handler);
  Timer every(Duration interval, Handler handler);
  void tween(Tween tween);
  // Uncovers the clip from its centre outwards.
  void revealByIris(IrisShape shape, Duration over);
  const std::optional<Iris>& iris() const { return iris_; }

  // --- Geometry

  Matrix toStage() const;
  // The box around the clip's pictures and hit shapes, in stage coordinates.
  Rect bounds() const;
  bool boxTouches(const Clip& other) const { return !(bounds() & other.bounds()).empty(); }
  // Whether the solid pixels of the two clips' pictures overlap. Hit shapes and alpha play no part.
  bool pixelsTouch(const Clip& other) const;
  // The clip that a pointer at `point`, in the parent's coordinates, would reach within this one.
  Clip* targetAt(Point point);

 private:
  friend class Stage;
  using Clips = std::vector<std::shared_ptr<Clip>>;

  struct Listener {
    Event event;
    const void* owner;
    Handler handler;
    bool armed = true;
  };

  void goTo(Frame frame, bool play);
  void advance();
  void layOut(int frame, Clips& born);
  void sortChildren();
  void leaveStage();
  static void runFirstScripts(const Clips& born);
  Rect boundsThrough(const Matrix& toStage) const;
  bool solidAt(Point own) const;

  Stage& stage_;
  Clip* parent_;
  const Symbol& symbol_;
  const Scripts* scripts_;
  Clips children_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  std::shared_ptr<void> owned_;
  std::optional<Iris> iris_;
  int frame_ = 1;
  int place_ = -1;  // among the children of the parent's symbol; -1 if added by code
  int raised_ = 0;  // its turn among the clips brought to the front; 0 where the art placed it
  bool playing_;
  bool onStage_ = true;
  bool firstScriptDue_ = true;
};

// The name of one of a numbered family of clips: numbered("d", 3) is "d3".
inline std::string numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

}  // namespace rt
