/*
 * Covers the level 3 scene with the valves, a dial lock and a screwed-down cover. The valve rule
 * is checked on its own class first, with short move strings, and the same notation then drives
 * the valves in the running game. Game tests resume from a save, play the moves, and check
 * variables, frames or what can be tapped.
 */
#include "level3/items.h"
#include "level3/valve_sequence.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;

constexpr int kPumpRoom = 6;

// A digit presses that valve and a dot turns the selector.
constexpr std::string_view kSolution = "1...2...3...4...5.6..7.8.";

void workValves(Game& game, std::string_view moves) {
  for (const char move : moves) game.tap(move == '.' ? "m1.b1" : std::string("m1.d") + move);
}

TEST(ValveSequence, OpensOnlyTheNextValveAndOnlyAsTheSelectorReachesItsPosition) {
  // The latest press replaces the one before: 12.... opens nothing, while 21... opens valve 1 on
  // the third turn. The selector has to turn onto the position after the press, so ...1 opens
  // nothing until it comes round again. In 1...3.... valve 3 is out of turn and the count stays at
  // 1.
  const std::vector<std::pair<std::string_view, int>> cases{
      {"....", 0}, {"2....", 0},    {"1..", 0},     {"1...", 1},     {"12....", 0},    {"21...", 1},
      {"...1", 0}, {"...1....", 1}, {"1...2..", 1}, {"1...2...", 2}, {"1...3....", 1}, {kSolution, 8}};
  for (const auto& [moves, opened] : cases) {
    ValveSequence sequence(true);
    for (const char move : moves) {
      if (move == '.') {
        sequence.turnSelector();
      } else {
        sequence.press(move - '0');
      }
    }
    EXPECT_EQ(sequence.opened(), opened) << moves;
  }
}

TEST(PumpRoom, TheLocksOpenOnlyOnceTheirCluesAreSeen) {
  for (const bool seen : {false, true}) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kPumpRoom}, {"hint8", seen}, {"hint9", seen}});
    game.tap("dor.m5 house m5.d1 m5.d1 m5.d2 m5.d3 m5.d3 m5.d4");
    EXPECT_EQ(game.get("solve4"), seen);
    // An opened lock leaves the magnet to collect, while a shut one has to be left by its own
    // button.
    game.tap(seen ? "m5.magnet" : "m5.Down_btn");
    game.tap("dor3.Down_btn dor.m1 house");
    workValves(game, kSolution);
    EXPECT_EQ(game.get("solve5"), seen);
    EXPECT_EQ(game.canTap("m1.pipe"), seen);
  }
}

TEST(PumpRoom, SteppingBackFromTheValvesStartsTheSequenceAfresh) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kPumpRoom}, {"hint8", true}});
  game.tap("dor.m1 house");
  workValves(game, "1...");
  EXPECT_EQ(game.run("frame m1.d1"), "3 open");
  game.tap("m1.Down_btn house");
  // Valve 1 is closed again, so valve 2 is out of turn and stays pressed without opening.
  workValves(game, "2....");
  EXPECT_EQ(game.run("frame m1.d1"), "1");
  EXPECT_EQ(game.run("frame m1.d2"), "2 pressed");
}

TEST(PumpRoom, EachScrewCountsOnceAndTheLastUsesUpTheScrewdriver) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kPumpRoom}, {"array", {item::Screwdriver}}});
  game.tap("dor.m2 m2.b2");
  EXPECT_EQ(game.get("done2"), false);
  game.tap("md8 m2.b3 m2.b1 m2.b4");
  // A second tap on a screw already out must not replay its frames or count. If it did, three
  // screws would make four and screw_used would turn true.
  game.run("tap m2.b3; wait 100");
  EXPECT_EQ(game.run("frame m2.b3"), "8 a3");
  EXPECT_EQ(game.get("screw_used"), false);

  // Saves 200 ms into the last screw. The cover must still come off afterwards, with the
  // screwdriver gone from the bar.
  game.run("tap m2.b2; wait 200");
  game.saveAndResume();
  game.tap("m2.ro m2.handle");
  EXPECT_EQ(game.get("array"), json({item::SwitchLever}));
}

}  // namespace
