/*
 * Plays the workshop of level 1 and checks the rules of its two puzzles, the railway and the
 * harbour. The railway's solution is not written down but searched for with the game's own
 * ShuntingYard, then tapped into a running game. The harbour's bridges are first tested on the
 * bare Harbour type, then through the screen, including a save during the last swap.
 */
#include <map>
#include <queue>

#include "level1/bridge_puzzle.h"
#include "level1/items.h"
#include "level1/shunting_puzzle.h"
#include "support/game.h"

namespace {

using namespace level1;
using nlohmann::json;

constexpr int kWorkshop = 5;

// The taps of a shortest solution, two for each move.
std::vector<std::string> shortestShunting() {
  // Maps each position reached to the taps that lead there, so it also serves as the record of
  // visited positions.
  std::map<decltype(ShuntingYard::pieces), std::vector<std::string>> tapsTo{{ShuntingYard().pieces, {}}};
  std::queue<ShuntingYard> open({ShuntingYard()});
  for (; !open.empty(); open.pop()) {
    const ShuntingYard& yard = open.front();
    // Positions leave the queue in order of their number of moves, so the first one in goal order
    // has a shortest solution.
    if (yard.inGoalOrder()) return tapsTo[yard.pieces];
    for (int from = 1; from <= ShuntingYard::kPlaces; ++from) {
      for (int to = 1; to <= ShuntingYard::kPlaces; ++to) {
        if (!yard.canMove(from, to)) continue;
        ShuntingYard next = yard;
        next.move(from, to);
        const auto [entry, isNew] = tapsTo.try_emplace(next.pieces, tapsTo[yard.pieces]);
        // A position already in the map was reached in as few moves or fewer, so the new way is
        // dropped.
        if (!isNew) continue;
        entry->second.insert(entry->second.end(), {rt::numbered("m5.m", from), rt::numbered("m5.m", to)});
        open.push(next);
      }
    }
  }
  return {};
}

TEST(Workshop, TheRailwayTakes34MovesAndYieldsOnlyOnceItsClueIsSeen) {
  const std::vector<std::string> taps = shortestShunting();
  // A move is a tap on the piece and a tap on its goal, so 34 moves make 68 taps. A search without
  // a solution returns an empty list and stops the test here.
  ASSERT_EQ(taps.size(), 2U * 34);
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kWorkshop}, {"nife_hitted", clueSeen}});
    game.tap("dor.d5 m5.mc");
    for (const std::string& place : taps) game.tap(place);
    EXPECT_EQ(game.get("puzzlesolved1"), clueSeen);
    EXPECT_EQ(game.get("MArr4").size(), clueSeen ? 5U : 6U);
    // The back button distinguishes the runs as well: it shows once the puzzle is solved and stays
    // hidden while it is not.
    EXPECT_EQ(game.level().spots.backButton().visible, clueSeen);
    EXPECT_EQ(game.canTap("m5.pt1"), clueSeen);
  }
}

TEST(Workshop, TheRailwaysSelectionSurvivesOnlyAFarEmptyPlace) {
  const std::pair<const char*, bool> cases[] = {{"m5.m4 m5.m9", true},
                                                {"m5.m4 m5.m4", false},
                                                {"m5.m3 m5.m4", false},
                                                {"m5.m4 m5.Down_btn m5.mc", false},
                                                {"m5.m4 m5.m5 m5.Down_btn m5.mc m5.m4", true}};
  for (const auto& [taps, coachSelected] : cases) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kWorkshop}});
    // The added tap on m5.m6 is the probe: that place shows frame 4 if a selection was still held
    // and frame 5 if not.
    game.tap(std::string("dor.d5 m5.mc ") + taps + " m5.m6");
    EXPECT_EQ(game.run("frame m5.m6"), coachSelected ? "4" : "5") << taps;
  }
}

TEST(Workshop, ABridgeAllowsOnlyThePairThatItSpans) {
  Harbour harbour;
  // Bridge 2 joins places 5 and 4 at rest, 5 and 6 after two turns, and neither pair after one or
  // three. The fourth turn brings it back to the start.
  for (int turns = 0; turns <= 4; ++turns, harbour.turnBridge(2)) {
    EXPECT_EQ(harbour.canSwap(5, 4), turns % 4 == 0);
    EXPECT_EQ(harbour.canSwap(5, 6), turns == 2);
    EXPECT_TRUE(harbour.canSwap(1, 2));
    for (const auto& [a, b] : {std::pair{3, 4}, {6, 7}, {4, 6}, {2, 5}, {5, 5}}) EXPECT_FALSE(harbour.canSwap(a, b));
  }
}

TEST(Workshop, TheHarbourGivesTheSawEvenIfSavedAtTheLastSwap) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kWorkshop}, {"array", {item::Crank}}});
  // Bridge 1 still spans r1 and r2, so this swap of r3 and r2 is refused. It works below, after
  // two taps on n1.
  game.tap("dor.d3 m3.mc md14 m3.mc1 r3 r2");
  EXPECT_EQ(game.run("frame r3"), "2");

  game.tap("n1 n1 r3 r2 n1 n1 r2 r1 n2 n2 r6 r5 n2 n2 r5 r4 r7 r8 n3 n3 r8");
  // The second half of the last swap is sent apart, so that the save comes 500 ms into the ending.
  game.run("tap r9; wait 500");
  game.saveAndResume();
  game.tap("m3.pt1 Down_btn");
  EXPECT_EQ(game.get("array"), json({item::Saw}));
  EXPECT_FALSE(game.canTap("dor.d3"));
}

TEST(Workshop, TheSolvedHarbourTakesNoMoreTaps) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kWorkshop}, {"array", {item::Crank}}});
  game.tap("dor.d3 m3.mc md14 m3.mc1 r3 r2 n1 n1 r3 r2 n1 n1 r2 r1 n2 n2 r6 r5 n2 n2 r5 r4 r7 r8 n3 n3 r8 r9");
  game.run("settle");
  for (const std::string row : {"1", "3"}) {
    const std::string knob = "m3.n" + row;
    // The angle is compared as well as the frame, since a knob could stay still while its bridge
    // turned.
    const double angle = game.level().clip()["m3"]["m" + row].pose.rotation;
    game.run("tap " + knob + "; settle");
    EXPECT_EQ(game.run("frame " + knob), "1") << knob;
    EXPECT_EQ(game.level().clip()["m3"]["m" + row].pose.rotation, angle) << knob;
  }
}

TEST(Workshop, TheDrainAndThePailTakeTheirItemsInOrder) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kWorkshop}, {"array", {item::PryBar, item::Magnet, item::LampOil, item::Broom}}});
  game.tap("md25 mc");
  EXPECT_EQ(game.get("array").size(), 4U);
  // The opening at mc refused md25 above and takes md24 now. In the same way m2.mc refuses md9
  // until md8 has been used.
  game.tap("md24 mc dor.d2 md9 m2.mc");
  EXPECT_EQ(game.get("array").size(), 3U);

  game.tap("md8 m2.mc");
  game.saveAndResume();
  game.tap("md9 m2.mc1 m2.pt1 Down_btn md25 mc1 pail.pt1");
  EXPECT_EQ(game.get("array"), json({item::OiledTorch, item::IronKey}));
}

}  // namespace
