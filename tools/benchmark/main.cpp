// Measures the game in a real window. Run it through scripts/benchmark, which provides the display.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>

#include "drive/driver.h"
#include "platform/desktop.h"
#include "platform/mixer.h"
#include "platform/window.h"

// Last, because of its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy and rounds the position down: of 9 samples a share of 0.5 takes index 4, the
// middle one; of 100 samples 0.99 takes index 98, the second largest.
double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

rusage usage() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  return used;
}

// User and system time of the whole process, all threads together. Seconds and microseconds are
// both brought to milliseconds: 2 s and 500000 us make 2500.
double cpuMilliseconds() {
  const rusage used = usage();
  return 1e3 * static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
         1e-3 * static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec);
}

void report(const std::string& what, double figure, const char* unit, const char* goal) {
  std::printf("%-58s %8.2f %-3s  %s\n", what.c_str(), figure, unit, goal);
}

// From starting the real program until the middle of the screen is no longer black.
double timeStart(Display* display, const fs::path& dataFolder) {
  // Reads one pixel of the root window, so it sees whatever window covers the middle. It serves
  // both ways: the wait for black keeps a previous run's picture from passing for the new one, and
  // the later wait for light ends the measurement.
  const auto middleIsLit = [display] {
    XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                              DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
    const bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
  };
  while (middleIsLit()) std::this_thread::sleep_for(10ms);
  // The game is looked for beside this executable, whatever the working directory. Both strings
  // are writable and outlive the call because the argument array only points into them.
  std::string program = fs::read_symlink("/proc/self/exe").replace_filename("plimbarrow");
  std::string option = "--data-dir=" + dataFolder.string();
  const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
  const auto start = Clock::now();
  pid_t game = 0;
  if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + program);
  }
  while (!middleIsLit()) {
    // With WNOHANG the result is 0 as long as the child runs. Without this check a game that dies
    // early would leave the loop waiting on a black screen.
    if (waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended before its first picture");
    std::this_thread::sleep_for(1ms);
  }
  const double time = millisecondsSince(start);
  // The time is already taken, so shutting down does not count. The blocking wait then reaps the
  // child.
  kill(game, SIGTERM);
  waitpid(game, nullptr, 0);
  return time;
}

// Plays through the driver, and shows every step in a window.
class Playthrough {
 public:
  explicit Playthrough(const fs::path& dataFolder) : driver_({.dataFolder = dataFolder}, std::cerr) {
    // Set before the first command, so that the opening steps are also shown in the window.
    driver_.afterStep = [this] { timeStep(); };
    run({"wait 9000", "tap play_btn", "tap next_btns"});
  }

  // From the level select to the level's end page, and back.
  void playWalkthrough(const fs::path& script) {
    std::ifstream lines(script);
    bool begun = false;
    for (std::string line; std::getline(lines, line);) {
      // The constructor has already reached the level select, so the script's own way there is
      // skipped. Once begun, the remaining lines are all played.
      begun = begun || line.starts_with("tap lmc.m");
      if (begun) run({line});
    }
    run({"tap hm_btn", "tap hmeyes_Btn"});
  }

  void reportTimes() const {
    report("slowest turn or close-up (" + slowestChange_.second + ")", slowestChange_.first, "ms", "at most 50");
    report("99th percentile of " + std::to_string(frames_.size()) + " frames of pick-ups, reveals and drags",
           percentile(frames_, 0.99), "ms", "at most 8");
  }

  // On the real clock, with the music playing.
  void reportStillRoom() {
    run({"tap lmc.m1", "settle", "tap play_btn", "settle"});
    // From here steps are no longer timed or shown by timeStep; the loop below calls present
    // itself and gathers the areas it returns.
    driver_.afterStep = [] {};
    rt::Rect drawn;
    for (int second = 0; second < 10; ++second) {
      run({"wait 1000"});
      for (const rt::Rect& area : window_.present()) drawn = drawn | area;
    }
    report("still room: all drawing lies in a box of", drawn.width * drawn.height, "px", "the clock's");

    platform::Desktop desktop(driver_.stage().root(), {}, {});
    // The timer must be set before run, which goes on until the desktop quits. With 10 s of real
    // time, 50 ms of processor time comes out as 0.5 %.
    driver_.stage().root().after(10s, [&desktop] { desktop.quit(); });
    const auto start = Clock::now();
    const double cpuAtStart = cpuMilliseconds();
    window_.run(driver_.app(), desktop);
    report("still room: share of a core", 100 * (cpuMilliseconds() - cpuAtStart) / millisecondsSince(start), "%",
           "at most 1");
  }

 private:
  void run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      // Updated before the command runs, so the step of a "down" already counts as dragging and
      // that of an "up" no longer does.
      if (line.starts_with("down") || line.starts_with("up")) dragging_ = line.starts_with("down");
      stepStart_ = Clock::now();
      if (line.starts_with("tap")) sinceTap_ = 0;
      const auto answer = driver_.answer(line);
      // Blank lines and comments give no answer and pass; a failed command ends the benchmark.
      if (answer && answer->starts_with("error")) throw std::runtime_error(line + ": " + *answer);
    }
  }

  // Called by the driver inside answer, possibly many times for one command: a tap gives two
  // steps, a settle one for each frame. Each time covers the game's work since the previous step
  // plus the presenting.
  void timeStep() {
    window_.present();
    const double time = millisecondsSince(stepStart_);
    sinceTap_ += time;
    const room::Level* level = driver_.app().currentLevel();
    const std::string place = !level || !level->once
                                  ? ""
                                  : level->clip().symbol().id + " " + std::string(level->clip().label()) + " spot " +
                                        std::to_string(level->state().TopCount);
    // The exchange stores the new place while handing back the old one. Leaving a level stores an
    // empty place without recording it, so entering again counts as a change. A step that changes
    // the place stays out of the frame samples.
    if (place != std::exchange(place_, place) && !place.empty()) {
      // Pairs compare by time first, so the slowest change is kept along with its place. A press
      // of 3 ms and a release of 20 ms that turns the room count as 23.
      slowestChange_ = std::max(slowestChange_, {sinceTap_, place});
    } else if (dragging_ || driver_.stage().tweening()) {
      frames_.push_back(time);
    }
    // Starts the sum afresh after steps with a drag or with input off; otherwise the frames of a
    // long animation would add up to one slow change.
    if (dragging_ || !driver_.inputOn()) sinceTap_ = 0;
    stepStart_ = Clock::now();
  }

  // Must stay above window_, whose initializer uses this driver's stage.
  drive::Driver driver_;
  platform::Window window_{"Benchmark", platform::findAssets(), driver_.stage()};
  Clock::time_point stepStart_;
  double sinceTap_ = 0;  // the work done since, in milliseconds
  bool dragging_ = false;
  std::string place_;
  std::pair<double, std::string> slowestChange_;
  std::vector<double> frames_;
};

}  // namespace

int main(int argc, char** argv) try {
  Display* display = XOpenDisplay(nullptr);
  if (argc < 2 || !display) throw std::runtime_error("usage, on an empty X display: benchmark WALKTHROUGH...");
  // Declared before the playthrough that saves into it, so it is removed after that is gone, also
  // when an exception ends the run.
  const drive::TemporaryFolder saves;
  std::vector<double> starts(9);
  for (double& start : starts) start = timeStart(display, saves.path());
  report("start to first picture, median of 9", percentile(starts, 0.5), "ms", "at most 250");

  // Made only after the starts are measured, since its window would cover the screen that
  // timeStart watches.
  Playthrough playthrough(saves.path());
  platform::Mixer mixer(platform::findAssets());
  mixer.loop("level1/bgSound");
  for (const char* round : {"first", "second"}) {
    for (const char* script : std::span(argv + 1, argc - 1)) playthrough.playWalkthrough(script);
    // ru_maxrss is a peak that never falls, so a higher second figure means that replaying took
    // more memory. Linux gives it in KiB: 163840 becomes 160.
    report(std::string("peak memory after the ") + round + " round", static_cast<double>(usage().ru_maxrss) / 1024,
           "MB", "at most 170");
  }
  // Comes first because the opening taps of reportStillRoom still pass through timeStep and would
  // add samples.
  playthrough.reportTimes();
  playthrough.reportStillRoom();
} catch (const std::exception& error) {
  std::cerr << "benchmark: " << error.what() << '\n';
  return 1;
}
