/*
 * Sets up the level and supplies the helpers with which its parts are bound. The constructor
 * passes the options to the base class and then lets seven functions bind their scenes to flags in
 * vars. Handlers made by finishes mark a spot in FrmArr, and spotOpens reads that mark back
 * together with the state of the bridge and the boat. The remaining overrides fit zooming, item
 * counts and the landing of items to the same state.
 */
#include "level2/game_2.h"

#include <utility>

namespace level2 {
namespace {

LevelOptions options() {
  return {.library = "level2",
          .symbol = "Game_2",
          .store = "Merrowfane",
          .makeState = makeState<MyVar2>,
          .inventory = {.inspectable = {item::BottleScroll, item::Bottle, item::ScissorBlade, item::HalfMagnet,
                                        item::MuddyPlate, item::Crank, item::Firewood, item::Battery, item::Bowl,
                                        item::SealedLetter, item::Tin, item::ParcelScroll, item::Book},
                        .scrollTime = 500ms},
          .spots = {.views = {{"Clip1", "Down_btn", 1, 8},
                              {"Clip2", "Down_btn", 9, 15},
                              {"Clip3", "Down_btn", 16, 25},
                              {"Clip4", "Down_btn", 26, 32},
                              {"Clip5", "Down_btn", 33, 40},
                              {"Clip6", "Down_btn", 41, 45}},
                    .clipStem = "mv",
                    .backEvent = Event::Press,
                    .zoomDeselects = true},
          .scenes = {.doorDeselects = true, .lockSound = "numtext", .solveDelay = 300ms}};
}

}  // namespace

Game_2::Game_2(LevelHost& levelHost) : Level(levelHost, options()) {
  // The parts take addresses of flags in vars, so they can be bound only here, after the base
  // class has been built and vars refers to its state.
  for (const auto add : {addShrine, addOrchard, addSmithy, addFarmyard, addMillstream, addLake, addPanelPages})
    add(*this);
}

RoomLook Game_2::addDialSpot(const DialSpot& spot) {
  // The spot is captured by value, since the callers pass a temporary that is gone long before the
  // lock opens. A clueItem of 0 means that the clue is shown at a place: the lectern discards the
  // book, while the casket finishes spot 19.
  const auto retireClue = [this, spot] {
    spot.clueItem != 0 ? inventory.discard(spot.clueItem) : finishes(spot.clueSpot)();
  };
  // The opening runs up to the frame before the reward. With a rewardFrame of 10 the animation
  // ends on 9, and "a4" is frame 10 itself, where the offer waits.
  scene(spot.closeUp)
      .skip(1, spot.solved, "a4")
      .door({.target = "door1", .next = "a2"})
      .dials({.frame = "a2",
              .code = spot.code,
              .clue = spot.clue,
              .flag = spot.solved,
              .play = "a3",
              .next = "a4",
              .then = retireClue})
      .animation("a3", spot.rewardFrame - 1)
      .offer({.frame = spot.rewardFrame,
              .clip = spot.reward,
              .item = spot.gives,
              .flag = spot.taken,
              .then = finishes(spot.spot)});
  return roomLook(spot.spotClip, "box").shows(2, spot.solved).hides(spot.reward, spot.taken);
}

// A finished spot stays shut. Spot 33 also needs the hammered footbridge, and 41 to 44 need the
// boat; the jetty, 45, lies outside that range and can be reached without it.
bool Game_2::spotOpens(int spot) const {
  const bool onFarBank = spot == 33;
  const bool onIsland = spot >= 41 && spot <= 44;
  return !vars.FrmArr.at(spot) && (!onFarBank || vars.HammerHitArr[2]) && (!onIsland || vars.boatrider_hitted);
}

int Game_2::pageOf(int item) const { return item == item::Crank && vars.HandlerHitArr[2] ? 0 : Level::pageOf(item); }

// The flags are read when the handler is called, not when it is made. One handler can therefore
// serve several takes, as in addUrn, and finishes the spot at the take that completes the set.
Handler Game_2::finishes(int spot, std::vector<const bool*> onceSet) {
  return [this, spot, done = allOf(std::move(onceSet))] {
    if (done()) vars.FrmArr.at(spot) = true;
  };
}

// The flag of the present use has to be set before this call; otherwise the item would come back
// after its second use.
void Game_2::endUse(int item, const FlagList<2>& uses) {
  uses[1] && uses[2] ? inventory.discard(item) : inventory.giveBack(item);
}

void Game_2::showIconStates() {
  const auto show = [this](int item, std::initializer_list<bool> steps) {
    // The frame is one more than the number of steps done before the first gap: {true, false}
    // gives 2, {true, true} gives 3, and {false, true} stays at 1. The steps must therefore be
    // listed in the order in which they are done.
    inventory.icon(item)["bb"].gotoAndStop(1 + static_cast<int>(std::ranges::find(steps, false) - steps.begin()));
  };
  show(item::BottleScroll, {vars.OpenArr[9]});
  show(item::Bottle, {vars.OpenArr[8]});
  show(item::ScissorBlade, {vars.ScissorspieceHitArr[1], vars.ScissorspieceHitArr[2]});
  show(item::HalfMagnet, {vars.MagnetpieceHitArr[1]});
  show(item::MuddyPlate, {vars.cloth1_hitted});
  show(item::Crank, {vars.WheelHitArr[1]});
  show(item::Firewood, {vars.leaf1_hitted, vars.BatteryHitArr[1], vars.stick1_hitted});
  show(item::Bowl, {vars.red1_hitted, vars.HandlerHitArr[5]});
  show(item::Tin, {vars.OpenArr[6], vars.RopepieceHitArr[1]});
  show(item::ParcelScroll, {vars.OpenArr[16]});
  show(item::Book, {vars.OpenArr[17]});
}

void Game_2::panel_close() {
  clip().after(500ms, [this] { inventory.closePanel(); });
}

void Game_2::showZoom(bool open) {
  vars.downPressed = open;
  // The frame is noted on opening only, so closing leaves the last noted view in place.
  if (open) vars.cframe = clip().frame();
  clip()["Left_btn"].visible = !open && !clip().shows("main");
  clip()["Right_btn"].visible = !open && !clip().shows("f5");
  spots.backButton().visible = open;
}

void Game_2::showCounts() { inventory.icon(item::Nails)["stext"].text = std::to_string(vars.NailCount); }

void Game_2::giveTongsOnce(bool& given) {
  // The exchange sets the flag and yields its old value in one step, so a second call finds it set
  // and gives nothing.
  if (!std::exchange(given, true)) inventory.subtakeInv(item::Tongs);
}

// Input stays off for as long as a further item is to follow: the next nail, or the tongs after the wheel.
void Game_2::itemLanded(int item) {
  if (item == item::Nails) {
    showCounts();
    // Whether this was the last nail is noted as it lands, because NailAddDone may have changed by
    // the end of the pulse.
    return inventory.pulse(item, 500ms, rt::Ease::QuadOut, [this, last = vars.NailAddDone] {
      if (last) EnabledFunc();
    });
  }
  // The wheel's case runs once: giveTongsOnce sets handler4_hitted, so the tongs, when they land
  // in turn, take the ordinary path of the base class.
  if (!vars.WheelTakeArr[2] || vars.handler4_hitted) return Level::itemLanded(item);
  inventory.pulse(item, 500ms, rt::Ease::BounceOut, [] {});
  giveTongsOnce(vars.handler4_hitted);
  // The winch may not be in view, and then find yields null. The tongs have been given by that
  // point, so just the picture is left out.
  if (Clip* tongs = clip().find("Clip3.mv23.box.tongs")) {
    tongs->visible = false;
    Clip& winch = tongs->ancestor("box");
    winch.after(1500ms, [&winch] { winch.gotoAndStop("a4"); });
  }
}

void Game_2::setUpGame() { showIconStates(); }

void Game_2::viewEntered() {
  if (!vars.downPressed) vars.TopCount = 0;
  if (clip().shows("f2")) clip()["BtnVis"].visible = false;
}

}  // namespace level2
