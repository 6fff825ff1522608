// The view "f1".

#include "level1/bridge_puzzle.h"
#include "level1/game_1.h"
#include "level1/shunting_puzzle.h"

namespace level1 {
namespace {

// The pry bar lifts the cover, and the magnet fishes up the key.
void addDrain(Game_1& game) {
  MyVar1& v = game.vars;
  // The magnet's use is bound to "s1", the frame on which the pry bar's use ends, so the cover has
  // to come off first. Taking the key, not fishing it up, is what finishes spot 2.
  game.scene("Symbol35_197")
      .use({.target = "mc", .item = item::PryBar, .flag = &v.opener_hitted, .play = 2, .next = "s1"})
      .animation(2, 20)
      .use({.frame = "s1", .target = "mc1", .item = item::Magnet, .flag = &v.mag_hitted, .play = "s2", .next = "end"})
      .animation("s2", 45)
      .offer({.frame = "end", .clip = "pt1", .item = item::IronKey, .flag = &v.key1_taken, .then = game.finishes(2)});
  game.roomLook("Symbol34_195").shows("s1", &v.opener_hitted).shows("end", &v.mag_hitted).hides("pt1", &v.key1_taken);
}

// The crank frees the knobs of the swing bridges. The goal is painted on the model itself.
void addHarbourModel(Game_1& game) {
  MyVar1& v = game.vars;
  // The solved flag is set before the 350 ms pause and the animation from frame 4, so a model
  // entered again in the meantime is led on to "end" by the skip at "s1". Input goes off at once,
  // which keeps the knobs from being turned during the pause.
  const auto startPuzzle = [&game](Clip& model) {
    model.own<BridgePuzzle>(game, model, [&game, &model] {
      game.vars.puzzlesolved7 = true;
      game.DisabledFunc();
      model.after(350ms, [&model] { model.gotoAndPlay(4); });
    });
  };
  // The skips chain on a later visit: handler1_hitted leads from frame 1 to "s1", and
  // puzzlesolved7 leads on from there to "end". With neither set, the way goes through the door to
  // frame 2, where the crank is used.
  game.scene("Symbol68_228")
      .skip(1, &v.handler1_hitted, "s1")
      .door({.target = "mc", .next = 2})
      .use({.frame = 2, .target = "mc1", .item = item::Crank, .flag = &v.handler1_hitted, .next = "s1"})
      .skip("s1", &v.puzzlesolved7, "end")
      .on("s1", startPuzzle, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "m1", "m2", "m3", "n1", "n2", "n3"})
      .animation(4, 17)
      .offer({.frame = "end", .clip = "pt1", .item = item::Saw, .flag = &v.sharp_taken, .then = game.finishes(3)});
  // Frame 20 follows the last frame of the turn and sends the knob back to frame 1, so that it can
  // be turned again.
  game.scene("Symbol180_235").animation(2, 19).on(20, [](Clip& knob) { knob.gotoAndStop(1); });
  game.roomLook("Symbol67_224")
      .shows("s1", &v.handler1_hitted)
      .shows("end", &v.puzzlesolved7)
      .hides("pt1", &v.sharp_taken);
}

// The painting in the study shows the order in which the train must stand at the station.
void addToyRailway(Game_1& game) {
  constexpr int kPainting = 2;
  MyVar1& v = game.vars;
  const auto startPuzzle = [&game, &v](Clip& railway) {
    railway.own<ShuntingPuzzle>(game, railway, [&game, &v, &railway] {
      // The goal order counts only after the painting has been cut out. The puzzle tests the order
      // after a move, so a train that was in order too early has to be moved out of it and back
      // before this handler runs again.
      if (!v.nife_hitted) return;
      v.puzzlesolved1 = true;
      // std::erase takes its value by reference, which would require kPainting to be captured. The
      // temporary made by int{} avoids that. If the value is absent, nothing is removed.
      std::erase(v.MArr4, int{kPainting});
      playSolved(game, railway, 3);
    });
  };
  // The list on frame 2 names the clips that ShuntingPuzzle looks up: nine places and three
  // way-points. It has to change together with kPlaces and wayPoint.
  game.scene("Symbol55_212")
      .innerZoom({.target = "mc", .flag = &v.puzzlesolved1, .next = "end"})
      .on(2, startPuzzle, {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "r1", "r2", "r3"})
      .animation(3, 15)
      .offer({.frame = "end", .clip = "pt1", .item = item::Scraper, .flag = &v.crach_taken, .then = game.finishes(5)});
  game.roomLook("Symbol54_206").shows("end", &v.puzzlesolved1).hides("pt1", &v.crach_taken);
}

// The pail has no close-up: it is filled with oil, and the broom dipped, where it stands.
void addPail(Game_1& game) {
  MyVar1& v = game.vars;
  // The broom's use waits on "s1", which the oil leads to, so the pail has to be filled first. The
  // bottle that plays belongs to the clip of the level, not to this scene, hence the lookup
  // through game.clip(). Taking the torch finishes no spot.
  game.scene("Symbol133_247")
      .use({.target = "mc",
            .item = item::LampOil,
            .flag = &v.c1_hitted,
            .next = "s1",
            .then = [&game] { game.clip()["pail.bottle"].gotoAndPlay(2); }})
      .use({.frame = "s1", .target = "mc1", .item = item::Broom, .flag = &v.c2_hitted, .play = 3, .next = "end"})
      .animation(3, 22)
      .offer({.frame = "end", .clip = "pt1", .item = item::OiledTorch, .flag = &v.broom1_taken});
}

}  // namespace

// Binds the scripts of this view. The figurehead and the tool chest follow one pattern, a single
// item used and a single reward taken, so a table describes each of them. The other places have
// several steps or a puzzle and get functions of their own.
void addWorkshop(Game_1& game) {
  MyVar1& v = game.vars;
  // The figurehead.
  game.addItemSpot({.spot = 1,
                    .spotClip = "Symbol129_240",
                    .closeUp = "Symbol130_241",
                    .needs = item::Ruby,
                    .used = &v.c9_hitted,
                    .rewardFrame = 25,
                    .gives = item::CaptainsKey,
                    .taken = &v.rum_taken});
  // The tool chest.
  game.addItemSpot({.spot = 4,
                    .spotClip = "Symbol39_202",
                    .closeUp = "Symbol40_203",
                    .needs = item::IronKey,
                    .used = &v.key1_hitted,
                    .rewardFrame = 23,
                    .gives = item::Screwdriver,
                    .taken = &v.src_taken});
  addDrain(game);
  addHarbourModel(game);
  addToyRailway(game);
  addPail(game);
  // This offer names no frame and no finishing handler: the tongs wait for no earlier step here,
  // and taking them closes no spot.
  game.scene("Symbol184_244").offer({.clip = "pt1", .item = item::Tongs, .flag = &v.tool_taken});
}

}  // namespace level1
