/*
 * Plays the cellar of level 1 through taps and drags: the bells, the flags, the torch and the
 * three beads that hold the magnet. The tests resume from a saved state holding just the fields
 * they need, act on clips by name or by stage point, and read saved fields back. The bead tests
 * use the routes in kChannels, which drag() turns into timed finger moves.
 */
#include "level1/items.h"
#include "support/game.h"

namespace {

using namespace level1;
using nlohmann::json;
using Route = std::vector<rt::Point>;

constexpr int kCellar = 9;
// Three strokes on d2, two on d1, one on d4, five on d3 and one on d5. The single d5 ends the
// peal, so struck first it is a wrong bell.
constexpr const char* kPeal = "m4.d2 m4.d2 m4.d2 m4.d1 m4.d1 m4.d4 m4.d3 m4.d3 m4.d3 m4.d3 m4.d3 m4.d5";

// The first point of a route is where its bead rests. The order matters too: a bead dragged before
// its turn goes back.
const std::array<Route, 3> kChannels{
    Route{{184, 204}, {184, 122}, {266, 122}, {266, 204}, {348, 204}},
    Route{{420, 368}, {184, 368}, {184, 286}, {348, 286}},
    Route{{522, 122}, {640, 122}, {680, 176}, {650, 245}, {680, 314}, {640, 368}, {548, 368}, {510, 324}, {512, 245}}};

// Moves a finger along the route at 200 units a second, `off` its mark, and lifts it at the end.
void drag(Game& game, const Route& route, rt::Point off = {}) {
  const auto at = [off](rt::Point p) { return std::to_string(p.x + off.x) + " " + std::to_string(p.y + off.y); };
  game.run("down " + at(route.front()));
  for (size_t leg = 1; leg < route.size(); ++leg) {
    const rt::Point way = route[leg] - route[leg - 1];
    // Steps are about 10 units long, and with 50 ms each that gives the speed. The first leg of
    // the first route is 82 units, so it takes 8 steps of 10.25 and ends exactly on the corner.
    const int steps = static_cast<int>(std::hypot(way.x, way.y) / 10);
    for (int step = 1; step <= steps; ++step) {
      game.run("move " + at(route[leg - 1] + way * (1.0 * step / steps)) + "; wait 50");
    }
  }
  // The finger rests before it lifts, because a bead released short of its goal returns to its
  // start.
  game.run("wait 600; up " + at(route.back()) + "; wait 500");
}

rt::Point beadAt(Game& game, const char* bead) { return game.level().spots.spot(6)[bead].pose.position(); }

TEST(Cellar, TheBellsOpenOnlyOnceTheirClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kCellar}, {"array", {item::Cross}}, {"open7", clueSeen}});
    game.tap("dor.d4 md22 mc");
    game.tap(kPeal);
    EXPECT_EQ(game.get("puzzlesolved5"), clueSeen);
    // Solving the puzzle takes one entry out of MArr5.
    EXPECT_EQ(game.get("MArr5").size(), clueSeen ? 5U : 6U);
  }
}

TEST(Cellar, ARungPealTakesNoMoreStrokes) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kCellar}, {"plus_hitted", true}, {"open7", true}});
  game.tap(std::string("dor.d4 ") + kPeal);
  game.run("settle");
  for (const std::string bell : {"m4.d1", "m4.d5"}) {
    const std::string still = game.run("frame " + bell);
    game.run("tap " + bell);
    EXPECT_EQ(game.run("frame " + bell), still) << bell;
  }
}

TEST(Cellar, AWrongBellSpoilsThePealUntilThePlayerStepsBack) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kCellar}, {"plus_hitted", true}, {"open7", true}});
  game.tap("dor.d4 m4.d5");
  game.tap(kPeal);
  EXPECT_EQ(game.get("puzzlesolved5"), false);

  game.tap("Down_btn dor.d4 m4.d2 m4.d2 m4.d2 m4.d1 m4.d1 m4.d4 m4.d3 m4.d3 m4.d3 m4.d3 m4.d3");
  // The last stroke is sent apart from the others so that the save falls 200 ms into the opening,
  // while the way back is still barred. After resuming, the item must be on offer without another
  // peal.
  game.run("tap m4.d5; wait 200");
  EXPECT_FALSE(game.canTap("Down_btn"));
  game.saveAndResume();
  game.tap("m4.pt1");
  EXPECT_EQ(game.get("array"), json({item::LampOil}));
}

TEST(Cellar, LookingAtTheFlagsCountsAsSeeingTheClue) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kCellar}});
  EXPECT_EQ(game.get("open6"), false);
  game.tap("dor.d2");
  EXPECT_EQ(game.get("open6"), true);
}

TEST(Cellar, TheStrikerTakesTheFlintBeforeTheTorch) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kCellar}, {"array", {item::OiledTorch, item::Flint}}});
  // The torch, md26, is refused while the flint has not been used, so both items stay in the bar.
  game.tap("dor.d5 md26 mc");
  EXPECT_EQ(game.get("array").size(), 2U);
  game.tap("md28 mc md26 mc1 mc2 m5.pt1");
  EXPECT_EQ(game.get("array"), json({item::BurningTorch}));
}

TEST(Cellar, AnUnsteadyFingerBringsAllThreeBeadsHomeAndFreesTheMagnet) {
  // An offset of 10 on both axes puts the finger about 14 units from the middle of the channel,
  // tried towards all four corners.
  for (const rt::Point off : {rt::Point{10, 10}, {-10, -10}, {10, -10}, {-10, 10}}) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kCellar}});
    game.tap("dor.d6");
    for (const Route& channel : kChannels) {
      // Tried with no bead, one bead and two beads in place: the magnet must not come loose early.
      game.run("tap 430 245; settle");
      EXPECT_EQ(game.get("mag_taken"), false);
      drag(game, channel, off);
    }
    game.tap("m6.pt1");
    EXPECT_EQ(game.get("array"), json({item::Magnet})) << off.x << " " << off.y;
  }
}

TEST(Cellar, ABeadStaysHomeOutOfTurnAndReturnsWhenDroppedOrOnTouchingAnEdge) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kCellar}});
  game.tap("dor.d6");
  drag(game, kChannels[1]);
  EXPECT_EQ(beadAt(game, "p2"), kChannels[1].front());

  const rt::Point home = kChannels[0].front();
  game.run("down 184 204; move 184 130; wait 500");
  // Shows that the bead did leave its start at y 204, so the return checked next is a real one.
  EXPECT_LT(beadAt(game, "p1").y, 150);
  game.run("up 184 130");
  EXPECT_EQ(beadAt(game, "p1"), home);

  // A flick whose first frame would carry the bead clean over the wall, and whose second onto the contact.
  game.run("down 184 204; move 640 204; wait 500");
  EXPECT_EQ(beadAt(game, "p1"), home);
  // The finger is still down and back inside the channel, but touching the edge has ended its
  // hold, so the bead stays at its start.
  game.run("move 184 130; wait 500");
  EXPECT_EQ(beadAt(game, "p1"), home);
}

}  // namespace
