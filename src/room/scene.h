#pragma once

// The steps from which close-ups, panel pages and room looks are put together.
//
// A scene is made anew each time it is shown and keeps nothing but flags. Each step stands on a resting
// frame; one whose flag is set passes straight on to `next`, so a scene always opens at the first step that
// is still to do. A step's flag is set at the tap that starts it, before its animation plays.

#include "runtime/clip.h"

namespace room {

using namespace std::chrono_literals;
using rt::Clip;
using rt::Event;
using rt::Frame;
using rt::Handler;
using rt::numbered;

class Level;

// A flag, or any other test of the level's state.
struct Condition : std::function<bool()> {
  using function::function;
  Condition(const bool* flag) : function([flag] { return *flag; }) {}  // NOLINT(google-explicit-constructor)
};

Condition allOf(std::vector<const bool*> flags);

// How the result of a use is brought into sight, with input off. Its clips are transparent until then,
// except a motion, which waits on its first frame and is played through.
struct Reveal {
  enum Kind { None, Fade, DoubleFade, CircleIris, SquareIris, Motion };

  Kind kind = None;
  // A double fade shows the first and then gives way to the second; the other kinds show all together.
  std::vector<const char*> clips = {kind == Motion ? "motion" : "ncNew"};
  rt::Duration over = kind == Fade || kind == DoubleFade ? 400ms : 800ms;  // of a double fade's first half
};

// A click on `target`, which with an `item` counts only while that item is selected.
struct Step {
  Frame frame = 1;
  const char* target;
  int item = 0;
  bool lent = false;     // the item has another use: its icon is only hidden, until `Inventory::giveBack`
  bool* flag = nullptr;  // without one, the step is to do again at every opening
  Reveal reveal;
  Frame play;    // the first frame of the step's animation, if it has one
  Frame next;    // the resting frame behind the step
  Handler then;  // runs at the click, once the flag is set and the item has gone
};

// An item that lies ready to be taken.
struct Offer {
  Frame frame = 1;
  const char* clip;
  int item;
  bool* flag;
  std::optional<Event> on;  // if not the level's usual event
  std::vector<const char*> alsoHides;
  int* count = nullptr;  // of a counted item: the pieces held
  Handler then;          // runs once the flag is set, before the item flies
  Frame next;            // the resting frame behind the take, if it is another
};

// Dials `d1`, `d2` ..., each turned one frame by a click and never past its last.
struct DialLock {
  Frame frame = 1;
  std::vector<int> code;
  const bool* clue = nullptr;  // must be set at the click that completes the code
  bool* flag;
  Frame play;
  Frame next;
  Handler then;
};

// Buttons `d1`, `d2` ..., to be pressed in one order from the first press on. After a wrong one, only stepping
// back starts afresh.
struct SequenceLock {
  Frame frame = 1;
  std::vector<int> order;
  rt::Script showPress = [](Clip& button) { button.gotoAndPlay(2); };
  const bool* clue;  // must be set at the last press
  bool* flag;
  std::optional<rt::Duration> delay;  // if not the level's solve delay
  Frame play;
  Frame next;
  Handler then;
};

// A click on `target` leads to `zoom`, whose own `Down_btn` leads back.
struct InnerZoom {
  Frame frame = 1;
  const char* target;
  Frame zoom = 2;
  const bool* flag;  // of the puzzle inside
  Frame next;
};

struct SceneOptions {
  Event takeEvent = Event::Click;
  bool takeGlows = false;
  bool doorDeselects = false;
  const char* lockSound = nullptr;  // of a dial or a sequence lock's button
  rt::Duration solveDelay{};        // between a lock's last click and its animation
};

// Binds steps to the frames of one symbol. Steps on the same frame run in the order given, so one that is
// passed over skips those behind it.
class Scene {
 public:
  Scene(Level& level, const char* symbolId) : level_(level), id_(symbolId) {}

  Scene& use(const Step& step);
  // A step that needs no item.
  Scene& door(const Step& step) { return use(step); }
  // Input is off from the first of these frames to the second.
  Scene& animation(Frame inputOff, Frame inputOn);
  // An animation waits on `frame` until the child `motion`, which stands on no other, has played through.
  Scene& interlude(Frame frame);
  Scene& offer(const Offer& offer);
  // Showing `frame` counts as seeing the clue.
  Scene& clue(Frame frame, bool* flag);
  Scene& dials(const DialLock& lock);
  Scene& sequence(const SequenceLock& lock);
  Scene& innerZoom(const InnerZoom& zoom);
  // Stops on `frame`, or passes on to `next` if `done` holds.
  Scene& skip(Frame frame, Condition done, Frame next);
  Scene& rest(Frame frame);
  // Any other script. `children` are those that it needs on that frame.
  Scene& on(Frame frame, rt::Script script, std::initializer_list<const char*> children = {});

 private:
  Level& level_;
  const char* id_;
};

// The parts of the steps above, for puzzles with rules of their own.
void hideUntilRevealed(Clip& scene, const Reveal& reveal);
void playReveal(Level& level, Clip& scene, const Reveal& reveal, const Handler& then);
void armOffer(Level& level, Clip& scene, const Offer& offer);
// Blocks input, waits `delay` or else the level's solve delay, leaves any inner zoom and plays on from `play`.
void playSolved(Level& level, Clip& scene, Frame play, std::optional<rt::Duration> delay = {});

// Makes frame 1 of a spot clip show the spot's progress.
class RoomLook {
 public:
  // `picture` is the child whose frames are the looks, if they are not the spot clip's own.
  RoomLook(Level& level, const char* symbolId, const char* picture);

  // Of several that hold, the one given last wins.
  RoomLook& shows(Frame look, Condition when);
  // These act on the look that is shown, if it has such a child.
  RoomLook& hides(const char* child, Condition when);
  RoomLook& showsChild(const char* child, Condition when);

 private:
  struct Rules;

  Level& level_;
  const char* id_;
  std::shared_ptr<Rules> rules_;
};

}  // namespace room
