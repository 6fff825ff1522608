#pragma once

#include "room/inventory.h"
#include "room/level_state.h"
#include "room/scene.h"
#include "room/spots.h"
#include "runtime/platform.h"

namespace room {

// All that a level knows of the shell.
class LevelHost {
 public:
  virtual ~LevelHost() = default;
  virtual const rt::Platform& platform() const = 0;
  // Wires the shell's handlers to the buttons that the level now shows.
  virtual void ListenerFun() = 0;
  // Starts the level-complete overlay, which leads to the level's end page.
  virtual void playLevelComplete() = 0;
  virtual void endPageShown() = 0;
  // Opens the page of the maker's other game.
  virtual void openPromotion() = 0;
};

struct LevelOptions {
  const char* library;
  const char* symbol;
  const char* store;
  std::unique_ptr<LevelState> (*makeState)();
  bool resetUnmutes = true;       // a new game and the end page switch the sound back on
  bool leftTurnDeselects = true;  // a right turn always does
  InventoryOptions inventory;
  SpotOptions spots;
  SceneOptions scenes;
};

// A level controller: its pages and room views, its clock, sound and saved game.
// Frame 2 of its clip is the start page, 3 the replay page, then come the views and last the end page.
class Level {
 public:
  Level(LevelHost& levelHost, const LevelOptions& options);
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;
  virtual ~Level();

  // --- What the shell drives

  // Adds the level's clip to `container`, on its start page. The clip leaves with this object.
  void open(Clip& container);
  // A new game: resets the state and clears the store.
  void startFun();
  // Reads the saved game back.
  void loadFun();
  // Goes to the saved view.
  void GoFun();
  // Writes the store, if a game is under way.
  void saveFun();
  // Starts the music from its beginning, unless no game has begun yet.
  void BgonFun();
  // Starts the level clock in place of any that runs, if a game is under way and not finished.
  void startClock();
  // Stops the shell tick, the countdown and the level clock.
  void stopTicks();
  bool onEndPage() const { return clip().shows("finalpages"); }

  rt::Timer gid;               // the shell tick
  rt::Timer tInt;              // the countdown tick
  bool once = false;           // a game is under way and can be saved
  bool gametimeStart = false;  // the shell has started play
  bool gametimePause = false;  // the sound panel is open
  bool timedeactive = false;   // the app went to the background during play
  bool mutStart = false;       // the sound panel is sliding in
  bool bg_mut = false;         // the music is off
  bool ef_mut = false;         // the effects are off

  // --- What the level's own clips use

  Clip& clip() const { return *clip_; }
  LevelState& state() const { return *state_; }
  int view() const { return clip().frame() - kFirstViewFrame; }  // counted from 0
  const rt::Library& library() const { return library_; }

  Scene scene(const char* symbolId) { return {*this, symbolId}; }
  RoomLook roomLook(const char* symbolId, const char* picture = nullptr) { return {*this, symbolId, picture}; }

  // Pointer input to the whole level, off and on. The last call wins.
  void DisabledFunc() { clip().inputEnabled = false; }
  void EnabledFunc() { clip().inputEnabled = true; }
  void playSound(const std::string& name);
  // The stop at the exit: the level counts as finished, and its clocks and its input stop.
  void allremovedfuns();

  LevelHost& host;
  rt::Scripts scripts;
  Inventory inventory;
  Spots spots;
  const SceneOptions sceneOptions;

  // --- What differs from level to level

  virtual bool spotOpens(int spot) const = 0;
  // The frame of `panel` on which the item is inspected, or 0.
  virtual int pageOf(int item) const;
  // Records whether a close-up is open, and shows the arrows or the back button accordingly.
  virtual void showZoom(bool open);
  // Ends a pick-up: the icon pulses and input comes back.
  virtual void itemLanded(int item);
  // Writes the count labels of the counted items.
  virtual void showCounts() {}

 protected:
  // The level's own share of the once-only set-up.
  virtual void setUpGame() {}
  // Runs on entering a view, before its spots are armed.
  virtual void viewEntered() {}
  // Sounds, deselects and goes to the view on that frame.
  void turnTo(Frame frame, bool deselect = true);

 private:
  void showStartPage();
  void showView();
  void showEndPage();
  void coomonfunscalls();
  void resetvaribl();
  void gametimer();
  void showTime();
  bool hasSavedGame();

  const LevelOptions options_;
  const rt::Library& library_;
  rt::Store& so_;
  std::unique_ptr<LevelState> state_;
  Clip* clip_ = nullptr;
  rt::Timer clock_;
  bool musicMade_ = false;
};

template <class State>
std::unique_ptr<LevelState> makeState() {
  return std::make_unique<State>();
}

}  // namespace room
