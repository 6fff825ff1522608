/*
 * Configures a level and supplies the spot logic that its parts share. The constructor passes
 * `options()` to `Level` and, once `vars` is bound, lets each `add...` function attach its
 * scripts. Dial spots and item spots differ in how they open, but both end in `addRewards`, with
 * one flag driving close-up and room alike. The overrides then fit the base class to this level,
 * taking the finished spots and the icon counts from `vars`.
 */
#include "level3/game_3.h"

namespace level3 {
namespace {

// `makeState` has to build a `MyVar3`, because `vars` casts `state()` to that type unchecked. The
// seven views match the seven rows in `spotOpens`.
LevelOptions options() {
  return {.library = "level3",
          .symbol = "Game_3",
          .store = "Ostrelly",
          .makeState = makeState<MyVar3>,
          .resetUnmutes = false,
          .inventory = {.inspectable = {item::StampedPlate, item::CircuitBoard, item::Bowl, item::Magnet},
                        .clicks = false,
                        .secondPressDeselects = false,
                        .marksSlot = false,
                        .inspectingDeselects = false},
          .spots = {.views = {{"dor1.dor", "dor1.Down_btn", 1, 5},
                              {"dor2.dor", "dor2.Down_btn", 1, 5},
                              {"dor3.dor", "dor3.Down_btn", 1, 5},
                              {"dor4.dor", "dor4.Down_btn", 1, 5},
                              {"dor5.dor", "dor5.Down_btn", 1, 5},
                              {"dor6.dor", "dor6.Down_btn", 1, 5},
                              {"dor7.dor", "dor7.Down_btn", 1, 4}},
                    .openDelay = 10ms,
                    .backClicks = false},
          .scenes = {.takeGlows = true, .solveDelay = 300ms}};
}

}  // namespace

Game_3::Game_3(LevelHost& levelHost) : Level(levelHost, options()) {
  for (const auto add : {addTurbineHall, addWorkshop, addPumpRoom, addSwitchRoom, addControlGallery, addStore,
                         addSluiceYard, addPanelPages})
    add(*this);
}

void Game_3::addDialSpot(const DialSpot& spot) {
  // Copies the list, because `spot` may be gone by the time the dials are solved.
  const auto discardClues = [this, items = spot.discards] {
    for (const int item : items) inventory.discard(item);
  };
  scene(spot.closeUp)
      .innerZoom({.target = "house", .flag = spot.solved, .next = "a3"})
      .dials({.frame = 2,
              .code = spot.code,
              .clue = spot.clue,
              .flag = spot.solved,
              .play = 3,
              .next = "a3",
              .then = discardClues})
      .animation(3, 4)
      .interlude(3);
  addRewards(spot.spotClip, spot.closeUp, spot.solved, spot.rewards);
}

void Game_3::addItemSpot(const ItemSpot& spot) {
  // The animation ends one before the reward frame: a `rewardFrame` of 9 gives 2 to 8.
  scene(spot.closeUp)
      .use({.target = spot.target, .item = spot.needs, .flag = spot.used, .play = 2, .next = "a3"})
      .animation(2, spot.rewardFrame - 1);
  addRewards(spot.spotClip, spot.closeUp, spot.used, spot.rewards);
}

void Game_3::addRewards(const char* spotClip, const char* closeUp, const bool* open,
                        const std::vector<Offer>& rewards) {
  RoomLook look = roomLook(spotClip).shows(3, open);
  // Taken by value, because the frame is filled in here, whatever the caller set.
  for (Offer reward : rewards) {
    reward.frame = "a3";
    scene(closeUp).offer(reward);
    look.hides(reward.clip, reward.flag);
  }
}

// A spot is finished when its items are taken or, if it holds a clue, when that clue's puzzle is solved.
bool Game_3::spotOpens(int spot) const {
  const MyVar3& v = vars;
  const bool allBalls = v.ball1_taken && v.ball2_taken && v.ball3_taken;
  const bool allInks = v.pink_taken && v.red_taken && v.blue_taken && v.green_taken;
  const bool allCatches = v.spaner1_taken && v.spaner2_taken && v.spaner3_taken && v.spaner4_taken && v.cutter_taken;
  // One row for each view, one entry for each spot. The last row lists four, which leaves its
  // fifth false.
  const std::array<std::array<bool, 5>, 7> finished{{
      {v.wheel_taken, v.solve9, v.ram_taken && v.lence_taken, v.blade_taken, v.buket_taken},
      {v.hammer_taken, v.bowl_taken, v.screwdriver_taken, v.metal_taken, v.drill_taken},
      {v.pipe_taken, v.handle_taken, v.buket2_taken, v.pieace_taken, v.magnet_taken},
      {v.key_taken, allBalls, allInks, v.hook_taken, v.solve12},
      {v.solve6, v.puz, v.solve2, v.solve11, v.symbol1_taken},
      {v.solve5, v.puz1, v.nob_taken, v.solve4, v.fuse_taken},
      {v.handle2_taken, v.handle3_taken, allCatches, v.puz},
  }};
  // Views count from 0 and spots from 1. On view 0, spot 3 still opens while just one of
  // `ram_taken` and `lence_taken` is set; with both it stays shut. `at` throws outside the 7 by 5
  // table.
  return !finished.at(view()).at(spot - 1);
}

void Game_3::setUpGame() {
  clip()["Up_btn"].on(Event::Click, [this] { turnTo("f2"); });
}

void Game_3::showZoom(bool open) {
  // The base runs first, so the visibility set here has the last word. The button shows on "f1"
  // and "f4" with no zoom open, and leads to "f2" from both.
  Level::showZoom(open);
  clip()["Up_btn"].visible = !open && (clip().shows("f1") || clip().shows("f4"));
}

void Game_3::itemLanded(int item) {
  const bool spanner = item == item::OpenSpanner || item == item::RingSpanner;
  // Input comes back when the pulse ends, not when the item lands.
  inventory.pulse(item, spanner ? 700ms : 500ms, rt::Ease::BounceOut, [this] { EnabledFunc(); });
}

void Game_3::showCounts() {
  inventory.icon(item::Ball)["gtxt"].text = std::to_string(vars.IconCount);
  inventory.icon(item::OpenSpanner)["gtxt"].text = std::to_string(vars.IconCount1);
  inventory.icon(item::RingSpanner)["gtxt"].text = std::to_string(vars.IconCount2);
}

}  // namespace level3
