/*
 * Drives the display tree by a clock that advanceTo moves from one due moment to the next. At each
 * moment the running tweens step, then a due frame runs, then due jobs finish. Frames and pointer
 * calls send their events through dispatch, and endEvent afterwards drops dead jobs and releases
 * removed clips.
 */
#include "runtime/stage.h"

#include <utility>

namespace rt {
namespace {

// Visits the tree, parents first, until `test` holds.
template <class Test>
bool anyClip(Clip& clip, const Test& test) {
  return test(clip) || std::ranges::any_of(clip.children(), [&](const auto& child) { return anyClip(*child, test); });
}

template <class Test>
std::vector<std::shared_ptr<Clip>> clipsWhere(Clip& root, const Test& test) {
  std::vector<std::shared_ptr<Clip>> found;
  anyClip(root, [&](Clip& clip) {
    if (test(clip)) found.push_back(clip.shared_from_this());
    // False keeps the walk going, so the whole tree is searched. The shared pointers keep the
    // found clips alive while handlers change the tree.
    return false;
  });
  return found;
}

bool needsFrames(const Clip& clip) { return clip.playing() || clip.listensFor(Event::EnterFrame); }

}  // namespace

bool Timer::running() const {
  const auto running = running_.lock();
  return running && *running;
}

void Timer::cancel() {
  if (const auto running = running_.lock()) *running = false;
}

// A job dies with its clip: once the owner is gone or off the stage it no longer counts, even if
// nobody cancelled it.
bool Stage::Job::live() const {
  const auto owner = clip.lock();
  return running && owner && owner->onStage();
}

Stage::Stage() : root_(std::make_shared<Clip>(*this, nullptr, rootSymbol_, nullptr)) {}

Timer Stage::schedule(Clip& clip, Job job) {
  if (!clip.onStage()) return {};
  job.clip = clip.weak_from_this();
  job.due = now_ + job.length;
  const auto& added = jobs_.emplace_back(std::make_shared<Job>(std::move(job)));
  // The pointer shares ownership of the job but points at its flag. Timer locks it anew at each
  // use, so a timer whose job has been erased reads as not running.
  return Timer(std::shared_ptr<bool>(added, &added->running));
}

// Of jobs due together, the one started first.
std::shared_ptr<Stage::Job> Stage::firstJob() const {
  std::shared_ptr<Job> first;
  for (const auto& job : jobs_) {
    if (job->live() && (!first || job->due < first->due)) first = job;
  }
  return first;
}

Duration Stage::nextFrameTime() const {
  constexpr auto kSecond = Duration(1s).count();
  const auto nextFrame = now_.count() * kFramesPerSecond / kSecond + 1;
  // Rounds up to whole microseconds. From 0 the next frame is at 41667, and from there at 83334.
  // Rounded down to 41666, the clock would still count as before frame 1, and that frame would
  // come due again.
  return Duration((nextFrame * kSecond + kFramesPerSecond - 1) / kFramesPerSecond);
}

std::optional<Duration> Stage::nextDue() const {
  std::optional<Duration> due;
  if (anyClip(*root_, needsFrames)) due = nextFrameTime();
  if (const auto job = firstJob(); job && (!due || job->due < *due)) due = job->due;
  return due;
}

bool Stage::tweening() const {
  return std::ranges::any_of(jobs_, [](const auto& job) { return job->step && job->live(); });
}

bool Stage::busy() const {
  return std::ranges::any_of(jobs_, [](const auto& job) { return !job->repeats && job->live(); });
}

void Stage::advanceTo(Duration time) {
  for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
    // Must be asked before the clock moves, as nextFrameTime counts from now_.
    const bool frameDue = *due == nextFrameTime();
    moveClockTo(*due);
    if (frameDue) runFrame();
    // The first job is looked up afresh each time, because a finished one may have started or
    // cancelled others.
    for (auto job = firstJob(); job && job->due <= now_; job = firstJob()) finish(*job);
    endEvent();
  }
  // Brings tweens up to a time between due moments. A time in the past leaves the clock where it
  // is.
  moveClockTo(std::max(time, now_));
}

void Stage::moveClockTo(Duration time) {
  now_ = time;
  for (const auto& job : jobs_) {
    if (!job->step || !job->live() || job->due <= now_) continue;
    // With 50 ms left of 200 ms the step gets 0.75. Jobs already due are passed over above, since
    // finish gives them their last step of exactly 1.
    job->step(1 - std::chrono::duration<double>(job->due - now_) / job->length);
  }
}

void Stage::finish(Job& job) {
  // Both fields are set before the callbacks, so that a repeating timer can cancel itself in its
  // own handler without being set running again.
  job.running = job.repeats;
  job.due += job.length;
  if (job.step) job.step(1);
  if (job.done) job.done();
}

void Stage::runFrame() {
  std::vector<std::pair<std::shared_ptr<Clip>, int>> playing;
  for (const auto& clip : clipsWhere(*root_, std::mem_fn(&Clip::playing))) playing.emplace_back(clip, clip->frame());
  for (const auto& [clip, frame] : playing) {
    // A clip that an earlier script of this frame has sent elsewhere shows that frame first.
    if (clip->onStage() && clip->playing() && clip->frame() == frame) clip->advance();
  }
  broadcast(Event::EnterFrame);
}

Stage::Clips Stage::pathToPointer() const {
  Clips path;
  if (!kStageArea.contains(pointer_)) return path;
  for (Clip* clip = root_->targetAt(pointer_); clip; clip = clip->parent()) path.push_back(clip->shared_from_this());
  return path;
}

void Stage::dispatch(Event event, const Clips& clips) {
  // Listed beforehand, so that what a handler arms does not get the very event that armed it.
  std::vector<std::pair<Clip*, std::shared_ptr<Clip::Listener>>> calls;
  for (const auto& clip : clips) {
    for (const auto& listener : clip->listeners_) {
      if (listener->event == event) calls.emplace_back(clip.get(), listener);
    }
  }
  for (const auto& [clip, listener] : calls) {
    // An earlier handler may have removed this clip or disarmed the listener. The bare clip
    // pointer stays valid because `clips` owns it throughout the call.
    if (!clip->onStage() || !listener->armed) continue;
    const Handler handler = listener->handler;  // it may replace itself
    handler();
  }
}

void Stage::broadcast(Event event) {
  dispatch(event, clipsWhere(*root_, [event](const Clip& clip) { return clip.listensFor(event); }));
}

void Stage::endEvent() {
  std::erase_if(jobs_, [](const auto& job) { return !job->live(); });
  removed_.clear();
}

void Stage::pointerDown(Point point) {
  pointer_ = point;
  const Clips path = pathToPointer();
  pressed_.assign(path.begin(), path.end());
  dispatch(Event::Press, path);
  endEvent();
}

void Stage::pointerMove(Point point) {
  pointer_ = point;
  broadcast(Event::StageMove);
  endEvent();
}

void Stage::pointerUp(Point point) {
  pointer_ = point;
  // Emptied before any handler runs, so a second release without a new press clicks nothing.
  const auto pressed = std::exchange(pressed_, {});
  Clips path = pathToPointer();
  dispatch(Event::Release, path);
  broadcast(Event::StageRelease);
  // Only clips under both press and release are clicked. Pressing one button and releasing on its
  // neighbour clicks just the parents they share.
  std::erase_if(path, [&](const auto& clip) {
    return std::ranges::none_of(pressed, [&](const auto& other) { return other.lock() == clip; });
  });
  dispatch(Event::Click, path);
  endEvent();
}

bool Stage::pointerOverControl() const {
  return std::ranges::any_of(pathToPointer(), [](const auto& clip) {
    return clip->listensFor(Event::Press) || clip->listensFor(Event::Release) || clip->listensFor(Event::Click);
  });
}

}  // namespace rt
