/*
 * Builds the level and keeps, for each view, a list of the spot numbers that still open. The
 * constructor passes the options to Level and then lets the add functions bind their scripts to
 * the clips. Those scripts come back here when something is finished or unlocked: arrSpliceFun
 * takes a number off the list and addObjFun puts one on. Both act on the view shown, so a script
 * that changes another view must edit that view's list itself.
 */
#include "level1/game_1.h"

namespace level1 {
namespace {

LevelOptions options() {
  return {.library = "level1",
          .symbol = "Game_1",
          .store = "Talvorick",
          .makeState = makeState<MyVar1>,
          .leftTurnDeselects = false,
          .inventory = {.inspectable = {item::Note},
                        .hasCaption = true,
                        .reopensOwnPage = false,
                        .panelCloseEvent = Event::Click},
          .spots = {.views = {{"dor1.dor", "dor1.Down_btn", 1, 9},
                              {"dor2.dor", "dor2.Down_btn", 1, 5},
                              {"dor3.dor", "dor3.Down_btn", 1, 5},
                              {"dor4.dor", "dor4.Down_btn", 1, 5},
                              {"dor5.dor", "dor5.Down_btn", 1, 5},
                              {"dor6.dor", "dor6.Down_btn", 1, 6}},
                    .buttonStem = "d",
                    .innerZoomHidesBack = true},
          .scenes = {.takeEvent = Event::Press}};
}

}  // namespace

Game_1::Game_1(LevelHost& levelHost) : Level(levelHost, options()) {
  for (const auto add : {addParlour, addWorkshop, addHall, addStudy, addGallery, addCellar, addInterface}) add(*this);
}

RoomLook Game_1::addItemSpot(const ItemSpot& spot) {
  // The reward lies on the frame right after the animation: a rewardFrame of 15 plays frames 2 to
  // 14 and offers the item at 15.
  scene(spot.closeUp)
      .use({.target = "mc", .item = spot.needs, .flag = spot.used, .play = 2, .next = "end"})
      .animation(2, spot.rewardFrame - 1)
      .offer({.frame = spot.rewardFrame,
              .clip = "pt1",
              .item = spot.gives,
              .flag = spot.taken,
              .then = finishes(spot.spot)});
  return roomLook(spot.spotClip).shows("end", spot.used).hides("pt1", spot.taken);
}

rt::Script turns(const char* handle, bool* flag, rt::Duration delay, Frame play) {
  return [=](Clip& closeUp) {
    closeUp[handle].on(Event::Click, [=, &closeUp] {
      *flag = true;
      // The listener goes before the delay starts, so a second click cannot start the close-up
      // twice.
      closeUp[handle].off(Event::Click);
      closeUp[handle].gotoAndPlay(2);
      closeUp.after(delay, [=, &closeUp] { closeUp.gotoAndPlay(play); });
    });
  };
}

std::vector<int>& Game_1::openSpots() const {
  // Views count from 0, so view 0 has MArr1; an index past 5 makes at() throw.
  return *std::array{&vars.MArr1, &vars.MArr2, &vars.MArr3, &vars.MArr4, &vars.MArr5, &vars.MArr6}.at(view());
}

bool Game_1::spotOpens(int spot) const { return std::ranges::count(openSpots(), spot) != 0; }

void Game_1::setUpGame() { clip()["BlackTween"].visible = clip()["BlackTween1"].visible = false; }

void Game_1::viewEntered() {
  vars.ZoomCount = clip().label();
  // A spot remembered from before may not open in this view. It falls back to 0, which is in none
  // of the lists.
  if (!spotOpens(vars.TopCount)) vars.TopCount = 0;
}

void Game_1::arrSpliceFun(int spot) {
  vars.TopCount = 0;
  vars.HitClip = false;
  std::erase(openSpots(), spot);
}

void Game_1::addObjFun(int spot) {
  // Adding a spot twice leaves a single entry.
  if (!spotOpens(spot)) openSpots().push_back(spot);
  spots.arm();
}

}  // namespace level1
