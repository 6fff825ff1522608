/*
 * Checks two locks of a level 3 hall, a ring puzzle turned by rotors and a dialled locker, by
 * tapping through games resumed from prepared saves. The ring's colour model is also tested alone,
 * without a game. Both locks get the right moves once without their clue and once with it, and may
 * open only with it.
 */
#include "level3/hex_ring.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;

constexpr int kTurbineHall = 4;
constexpr const char* kSevenOfEightTurns = "r2 r1 r3 r3 r3 r5 r5";

json atHexRing(bool clueSeen) {
  return {{"lastFrame", kTurbineHall}, {"TopCount", 1}, {"buket2_hit", true}, {"Click17", true}, {"hint7", clueSeen}};
}

TEST(HexRing, ARotorMovesItsColoursOnePlaceClockwise) {
  HexRing ring;
  ring.turn(7);
  EXPECT_THAT(ring.colours, testing::ElementsAre(1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 1));
}

TEST(TurbineHall, EveryRotorSlidesItsCellsBetweenNeighbouringPlaces) {
  Game game;
  game.resumeFrom(3, atHexRing(false));
  Clip& hatch = game.level().spots.spot(1);
  const auto placeOf = [&](const char* stem, int number) { return hatch[numbered(stem, number)].pose.position(); };
  const auto distance = [](rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const double pitch = distance(placeOf("m", 13), placeOf("m", 19));
  for (int rotor = 1; rotor <= HexRing::kRotors; ++rotor) {
    game.tap(numbered("r", rotor));
    // Starting from the last cell makes the first comparison close the ring. In a regular hexagon
    // the side equals the distance from corner to centre, so one pitch serves both checks.
    int before = HexRing::ringOf(rotor).back();
    for (const int cell : HexRing::ringOf(rotor)) {
      EXPECT_NEAR(distance(placeOf("m", cell), placeOf("r", rotor)), pitch, 2) << rotor << ", cell " << cell;
      EXPECT_NEAR(distance(placeOf("m", cell), placeOf("m", before)), pitch, 2) << rotor << ", cell " << cell;
      before = cell;
    }
  }
}

TEST(TurbineHall, TheHexRingOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(3, atHexRing(clueSeen));
    game.tap(kSevenOfEightTurns);
    // Seven of the eight turns must leave the puzzle unsolved, so the check after r4 shows that
    // the last turn decides.
    EXPECT_EQ(game.get("puz1"), false);
    game.tap("r4");
    EXPECT_EQ(game.get("puz1"), clueSeen);
    EXPECT_TRUE(game.canTap(clueSeen ? "wheel" : "r1"));
  }
}

TEST(TurbineHall, TheRotorsRestAtTheGoalAndASaveThenKeepsTheWheel) {
  Game game;
  game.resumeFrom(3, atHexRing(true));
  game.tap(kSevenOfEightTurns);
  // The save falls 600 ms after the last turn, when the rotors no longer answer but the wheel is
  // not yet taken. Resuming must still offer it.
  game.run("tap r4; wait 600");
  EXPECT_FALSE(game.canTap("r4"));
  game.saveAndResume();
  game.tap("wheel");
  EXPECT_EQ(game.get("array"), json({item::ValveWheel}));
}

TEST(TurbineHall, TheLockerOpensOnlyOnceThePlateIsReadAndUsesItUp) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kTurbineHall}, {"array", {item::StampedPlate}}, {"hint10", clueSeen}});
    game.tap("dor.m5 house d1 d1 d1 d2 d3 d3 d3 d4 d4");
    EXPECT_EQ(game.get("solve1"), clueSeen);
    // The plate is the one item held, so an empty array means that it was used up.
    EXPECT_EQ(game.get("array").empty(), clueSeen);
    game.tap("Down_btn");  // while the lock is shut, this leaves only the inner zoom
    EXPECT_EQ(game.get("TopCount"), clueSeen ? 0 : 5);
  }
}

}  // namespace
