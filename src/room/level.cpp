/*
 * Takes a level through its pages by frame: the constructor registers the page handlers, open adds
 * the clip, and from then on moving to a frame runs that page's handler. The first view entered
 * does the set-up and sets once, which marks a game as under way and lets saveFun write. The end
 * page resets the state, clears the store and drops once, so the next game sets up afresh. The
 * clock ticks once a second and feeds both the time label and the score.
 */
#include "room/level.h"

#include <nlohmann/json.hpp>

namespace room {
namespace {

constexpr int kStartPage = 2;
constexpr int kResumable = 1;  // frames of `loadbtn`
constexpr int kNothingSaved = 2;
constexpr int kPointsPerTick = 7;

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

Level::Level(LevelHost& levelHost, const LevelOptions& options)
    : host(levelHost),
      inventory(*this, options.inventory),
      spots(*this, options.spots),
      sceneOptions(options.scenes),
      options_(options),
      library_(host.platform().libraries[options.library]),
      so_(host.platform().stores.open(options.store)),
      state_(options.makeState()) {
  Scene pages = scene(options.symbol);
  pages.on(kStartPage, [this](Clip&) { showStartPage(); }, {"play_btn", "loadbtn"})
      .on("playpage", [this](Clip&) { host.ListenerFun(); }, {"next_btns"})
      .on("finalpages", [this](Clip&) { showEndPage(); }, {"total_txt", "again_btn", "nxtset"});
  // Views take consecutive frames in the order of the options, which lets view() be computed from
  // the frame number.
  int frame = kFirstViewFrame;
  for (const ViewLayout& layout : options.spots.views) {
    pages.on(frame, [this](Clip&) { showView(); },
             {layout.backButton, "Left_btn", "Right_btn", "tmt.timer_txt", "pannals.content", "panel.btn", "called",
              "drops", "mute_btn", "walk_btn", "hm_btn"});
    for (int spot = layout.firstSpot; spot <= layout.lastSpot; ++spot) {
      scripts.expect(options.symbol, frame, layout.holder + ('.' + numbered(options.spots.clipStem, spot)));
    }
    ++frame;
  }
}

Level::~Level() {
  if (clip_) clip_->remove();
}

void Level::open(Clip& container) {
  clip_ = &container.add(library_.symbol(options_.symbol), &scripts);
  clip().gotoAndStop(kStartPage);
}

void Level::showStartPage() {
  clip()["loadbtn"].gotoAndStop(hasSavedGame() ? kResumable : kNothingSaved);
  host.ListenerFun();
}

// Reads the store into a state of its own, so that a damaged one never touches the live state.
bool Level::hasSavedGame() {
  if (so_.entries().empty()) return false;
  const auto badKey = options_.makeState()->readSavedGame(so_.entries());
  if (badKey) so_.setAside("no game could have saved this " + *badKey);
  return !badKey;
}

void Level::startFun() {
  playSound("Button");
  resetvaribl();
}

// Forgets the game, in memory and on the disk.
void Level::resetvaribl() {
  once = false;
  if (options_.resetUnmutes) mutStart = bg_mut = ef_mut = false;
  state().reset_fun();
  so_.clear();
}

void Level::loadFun() { state().read(so_.entries()); }

void Level::GoFun() { clip().gotoAndStop(state().lastFrame); }

void Level::saveFun() {
  // Without a game under way, the state may be a blank one that would overwrite a saved game still
  // waiting to be resumed.
  if (!once) return;
  so_.entries() = state().toJson();
  so_.flush();
}

void Level::showView() {
  state().lastFrame = clip().frame();
  // A saved game that is already won skips the set-up and goes straight to the end page.
  if (!once && state().won()) return clip().gotoAndStop("finalpages");
  if (!once) coomonfunscalls();
  viewEntered();
  spots.enterView();
  host.ListenerFun();
}

// The once-only set-up, run by the first view of a game.
void Level::coomonfunscalls() {
  once = musicMade_ = true;
  EnabledFunc();
  if (!ef_mut && !bg_mut) BgonFun();
  startClock();
  showTime();
  // At either end of the row of views, both arrows lead to the one neighbour.
  const auto neighbour = [this](int step) {
    // With 4 views, right from view 3 would reach 4, so the step turns round and leads to view 2;
    // left from view 0 leads to view 1.
    const bool beyondEnd = view() + step < 0 || view() + step >= state().limits.views;
    return clip().frame() + (beyondEnd ? -step : step);
  };
  clip()["Right_btn"].on(Event::Press, [=, this] { turnTo(neighbour(1)); });
  clip()["Left_btn"].on(Event::Press, [=, this] { turnTo(neighbour(-1), options_.leftTurnDeselects); });
  inventory.inventrys();
  showCounts();
  setUpGame();
}

void Level::turnTo(Frame frame, bool deselect) {
  playSound("Button");
  if (deselect) {
    inventory.deselect();
    inventory.clearCaption();
  }
  state().TopCount = 0;
  clip().gotoAndStop(frame);
}

int Level::pageOf(int item) const {
  const auto& pages = options_.inventory.inspectable;
  const auto found = std::ranges::find(pages, item);
  // Frame 1 is the closed panel, so the first item in the list has page 2 and the third has page
  // 4.
  return found == pages.end() ? 0 : 2 + static_cast<int>(found - pages.begin());
}

void Level::showZoom(bool open) {
  state().HitClip = open;
  clip()["Left_btn"].visible = clip()["Right_btn"].visible = !open;
  spots.backButton().visible = open;
}

void Level::itemLanded(int item) {
  inventory.pulse(item, 500ms, rt::Ease::BounceOut, [this] { EnabledFunc(); });
}

void Level::showEndPage() {
  EnabledFunc();
  stopTicks();
  clip()["total_txt"].text = std::to_string(state().score);
  // Comes after the score is written out, since the state starts afresh here. Clearing the store
  // keeps a finished game from being offered for resuming.
  resetvaribl();
  gametimeStart = false;
  state().gameStatus = true;
  host.platform().audio.stopAll();
  host.endPageShown();
  host.ListenerFun();
  clip()["again_btn"].on(Event::Press, [this] { clip().gotoAndStop("playpage"); });
}

void Level::allremovedfuns() {
  DisabledFunc();
  stopTicks();
  state().gameStatus = true;
}

void Level::startClock() {
  clock_.cancel();
  // gameStatus is true once the level is finished, which keeps a late call from starting the clock
  // again.
  if (once && !state().gameStatus) clock_ = clip().every(1s, [this] { gametimer(); });
}

void Level::stopTicks() {
  gid.cancel();
  tInt.cancel();
  clock_.cancel();
}

// One tick of the level clock.
void Level::gametimer() {
  // A tick is one second: after 65 of them the clock has added 455 points and shows 01:05.
  ++state().timerunss;
  state().score += kPointsPerTick;
  showTime();
}

void Level::showTime() {
  // Minutes are not capped: 6000 seconds show as 100:00.
  state().min = twoDigits(state().timerunss / 60);
  state().sec = twoDigits(state().timerunss % 60);
  clip()["tmt.timer_txt"].text = state().min + ':' + state().sec;
}

void Level::playSound(const std::string& name) {
  if (!ef_mut) host.platform().audio.play(name);
}

void Level::BgonFun() {
  // The mute flags are not looked at here, so a caller has to check them first.
  if (musicMade_) host.platform().audio.loop(options_.library + std::string("/bgSound"));
}

}  // namespace room
