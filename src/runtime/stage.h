#pragma once

#include "runtime/clip.h"

namespace rt {

// The display tree with its clock and its pointer. Time passes only through `advanceTo`.
class Stage {
 public:
  static constexpr int kFramesPerSecond = 24;

  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Clip& root() const { return *root_; }

  Duration now() const { return now_; }
  // Runs the timers, tween ends and frames that fall due up to `time`, in their order.
  void advanceTo(Duration time);
  // When the next timer, tween end or moving frame is due; nothing if all is still.
  std::optional<Duration> nextDue() const;
  Duration nextFrameTime() const;
  bool tweening() const;
  // Whether a tween or a one-shot timer has yet to end.
  bool busy() const;

  void pointerDown(Point point);
  void pointerMove(Point point);
  void pointerUp(Point point);
  Point pointer() const { return pointer_; }
  // Whether a press where the pointer is would reach an armed clip.
  bool pointerOverControl() const;

 private:
  friend class Clip;
  using Clips = std::vector<std::shared_ptr<Clip>>;

  // A timer or, with `step`, a tween.
  struct Job {
    Duration length{};
    bool repeats = false;
    std::function<void(double)> step;
    Handler done;
    std::weak_ptr<Clip> clip;
    Duration due{};
    bool running = true;

    bool live() const;
  };

  Timer schedule(Clip& clip, Job job);
  std::shared_ptr<Job> firstJob() const;
  void moveClockTo(Duration time);
  void finish(Job& job);
  void runFrame();
  Clips pathToPointer() const;
  void dispatch(Event event, const Clips& clips);
  void broadcast(Event event);
  void endEvent();

  Symbol rootSymbol_;
  std::shared_ptr<Clip> root_;
  Clips removed_;  // kept alive until the event in which they left has ended
  std::vector<std::shared_ptr<Job>> jobs_;
  std::vector<std::weak_ptr<Clip>> pressed_;
  Duration now_{};
  Point pointer_;
};

}  // namespace rt
