// The view "f5".

#include "level2/game_2.h"

namespace level2 {
namespace {

// The arrows in the order in which the signpost gives them.
const std::vector<int> kCourse{1, 2, 3, 4};

// Each arrow spins the wheel once. Only the first four presses of a visit can make the course.
void steer(Game_2& game, Clip& helm, std::vector<int>& steered, int arrow) {
  // The press is added before the comparison, and the comparison covers the whole list. After 2,
  // 1, 2, 3, 4 it holds five entries and cannot equal the course, even though its last four are
  // right.
  game.playSound("numtext");
  game.DisabledFunc();
  steered.push_back(arrow);
  // The result is fixed at the press but acted on after the spin. The right course is not accepted
  // until ArrowClue is set; input then simply comes back.
  const auto check = [&game, &helm, onCourse = steered == kCourse] {
    if (!onCourse || !game.vars.ArrowClue) return game.EnabledFunc();
    game.vars.ArrowDone = true;
    // Solving the helm closes spot 12, which belongs to another view. The helm's own spot, 42,
    // stays open until the sickle is taken.
    game.finishes(12)();
    // Input comes back in the same step that leaves "a2", so the arrows are unbound first and
    // cannot start another spin.
    for (const int number : kCourse) helm[numbered("d", number)].off(Event::Click);
    helm.after(500ms, [&game, &helm] {
      game.EnabledFunc();
      helm.gotoAndStop("a3");
    });
  };
  Clip& wheel = helm["Rot"];
  // The tween runs to a fixed angle. Without the reset, a wheel left at 360 by arrow 1 would have
  // no way to go for arrow 2.
  wheel.pose.rotation = 0;
  wheel.tween({.rotation = arrow <= 2 ? 360 : -360, .over = 2s, .then = check});
}

void addHelm(Game_2& game) {
  MyVar2& v = game.vars;
  const auto armArrows = [&game](Clip& helm) {
    // The helm clip owns the list of presses, because the click handlers keep a reference to it
    // after this function has returned.
    auto& steered = helm.own<std::vector<int>>();
    for (const int arrow : kCourse) {
      helm[numbered("d", arrow)].on(Event::Click,
                                    [&game, &helm, &steered, arrow] { steer(game, helm, steered, arrow); });
    }
  };
  // Fitting the wheel leads to "a2", where the arrows are armed. Once ArrowDone is set, the skip
  // leads past them to the sickle, so the course need not be steered again.
  game.scene("treSymbol5_427")
      .use({.target = "box1",
            .item = item::ShipsWheel,
            .flag = &v.WheelHitArr[2],
            .reveal = {Reveal::CircleIris},
            .next = "a2"})
      .skip("a2", &v.ArrowDone, "a3")
      .on("a2", armArrows, {"d1", "d2", "d3", "d4", "Rot"})
      .offer({.frame = "a3", .clip = "sickle", .item = item::Sickle, .flag = &v.sickleNum, .then = game.finishes(42)});
  game.roomLook("treSymbol4_423", "box")
      .shows(2, &v.WheelHitArr[2])
      .shows(3, &v.ArrowDone)
      .hides("sickle", &v.sickleNum);
}

// The boat is no spot: it is uncovered and rowed in the room itself, and its landing opens the island.
void addBoat(Game_2& game) {
  // The landing frame ends the crossing and also carries the handler that arms the spots, so one
  // constant serves both.
  constexpr int kLanding = 81;
  MyVar2& v = game.vars;
  // The oar sets boatrider_hitted, the flag that spotOpens requires for 41 to 44. The spots are
  // armed again on landing because the room is not left in between, and a later visit skips to
  // "a4" with the boat already across.
  game.scene("treSymbol8_445")
      .skip(1, &v.boatrider_hitted, "a4")
      .door({.target = "open4door", .flag = &v.OpenArr[4], .next = "a2"})
      .use({.frame = "a2",
            .target = "box1",
            .item = item::Oar,
            .flag = &v.boatrider_hitted,
            .reveal = {Reveal::Fade},
            .play = "a3",
            .next = "a4"})
      .animation("a3", kLanding)
      .on(kLanding, [&game](Clip&) { game.spots.arm(); });
}

// Opening the creel and taking the rope have separate flags, and just the take finishes spot 43. A
// creel left with the rope inside can thus be visited again.
void addCreel(Game_2& game) {
  MyVar2& v = game.vars;
  game.scene("treSymbol7_443")
      .door({.target = "open5door", .flag = &v.OpenArr[5], .next = "a2"})
      .offer({.frame = "a2",
              .clip = "ropepiece2",
              .item = item::Rope,
              .flag = &v.RopepieceTakeArr[2],
              .then = game.finishes(43)});
  game.roomLook("treSymbol6_440", "box").shows(2, &v.OpenArr[5]).hides("ropepiece2", &v.RopepieceTakeArr[2]);
}

void addUrn(Game_2& game) {
  MyVar2& v = game.vars;
  // Both takes share this handler. Whichever comes first finds the other flag unset and leaves
  // spot 44 open; the second one finishes it.
  const Handler emptied = game.finishes(44, {&v.roundiconNum, &v.leaf1Num});
  game.scene("treSymbol10_449")
      .door({.target = "open11door", .flag = &v.OpenArr[11], .next = "a2"})
      .offer({.frame = "a2", .clip = "roundicon", .item = item::Disc, .flag = &v.roundiconNum, .then = emptied})
      .offer({.frame = "a2", .clip = "leaf1", .item = item::DryLeaves, .flag = &v.leaf1Num, .then = emptied});
  game.roomLook("urn-spot", "box")
      .shows(2, &v.OpenArr[11])
      .hides("roundicon", &v.roundiconNum)
      .hides("leaf1", &v.leaf1Num);
}

// The magnet fishes a screw from under the jetty.
void addJetty(Game_2& game) {
  constexpr int kJetty = 45;
  MyVar2& v = game.vars;
  // The look bound below knows frame 2 and the hidden screw, but not "a4". The picture in the room
  // is therefore moved there by hand as soon as the screw is taken.
  const Handler screwTaken = [&game] {
    game.finishes(kJetty)();
    game.spots.spot(kJetty)["box"].gotoAndStop("a4");
  };
  // Entry 2 of MagnetpieceHitArr is this use of the magnet; entry 1 is the step on the icon of the
  // half magnet. If the screw has been taken, the skip at "a3" goes to "a4", past the frame that
  // offers it.
  game.scene("treSymbol12_455")
      .use({.target = "box1",
            .item = item::Magnet,
            .flag = &v.MagnetpieceHitArr[2],
            .reveal = {Reveal::Fade},
            .play = "a2",
            .next = "a3"})
      .animation("a2", 16)
      .skip("a3", &v.ScissorspieceTakeArr[3], "a4")
      .offer({.frame = "a3",
              .clip = "scissorspiece3",
              .item = item::PivotScrew,
              .flag = &v.ScissorspieceTakeArr[3],
              .then = screwTaken});
  game.roomLook("jetty-spot", "box")
      .shows(2, &v.MagnetpieceHitArr[2])
      .hides("scissorspiece3", &v.ScissorspieceTakeArr[3]);
}

}  // namespace

// Binds the scripts of this view, whose spots run from 41 to 45 as options() lists them for
// "Clip6". The boat has no number among them, although the first four depend on it.
void addLake(Game_2& game) {
  MyVar2& v = game.vars;
  // The gauge chest.
  game.addDialSpot({.spot = 41,
                    .spotClip = "treSymbol1_417",
                    .closeUp = "treSymbol2_420",
                    .code = {6, 2, 1},
                    .clue = &v.MeasureClue,
                    .solved = &v.MeasureDone,
                    .clueSpot = 29,
                    .rewardFrame = 10,
                    .reward = "key1",
                    .gives = item::Key,
                    .taken = &v.KeyTakeArr[1]});
  addBoat(game);
  addHelm(game);
  addCreel(game);
  addUrn(game);
  addJetty(game);
}

}  // namespace level2
