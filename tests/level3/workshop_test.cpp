/*
 * Enters the right codes on two dialled locks, once without their clue and once with it, and
 * interrupts the rod's work with a save. Each game resumes from a small prepared save, and saved
 * keys tell the outcome.
 */
#include "level3/items.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;

constexpr int kWorkshop = 5;

// The count starts from face 1, so a code number n takes n - 1 taps: 9, 7, 10 means 8, 6 and 9
// taps on d1, d2 and d3.
void dial(Game& game, const std::vector<int>& code) {
  for (int number = 1; number <= std::ssize(code); ++number) {
    for (int face = 1; face < code[number - 1]; ++face) game.tap(rt::numbered("d", number));
  }
}

TEST(StationWorkshop, TheToolCabinetOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kWorkshop}, {"hint4", clueSeen}});
    game.tap("dor.m1 house");
    dial(game, {9, 7, 10});
    EXPECT_EQ(game.get("solve2"), clueSeen);
  }
}

TEST(StationWorkshop, TheDrillCaseOpensOnlyOnceItsClueIsSeenAndUsesUpBoardAndLens) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kWorkshop}, {"array", {item::Lens, item::CircuitBoard}}, {"hint11", clueSeen}});
    game.tap("dor.m5 house");
    dial(game, {5, 3, 8, 7});
    EXPECT_EQ(game.get("solve3"), clueSeen);
    EXPECT_EQ(game.get("array").size(), clueSeen ? 0U : 2U);
  }
}

TEST(StationWorkshop, ASaveWhileTheRodIsAtWorkStillYieldsThePlate) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kWorkshop}, {"array", {item::Rod}}});
  game.tap("dor.m4 md2");
  game.run("tap stick; wait 400");
  // Still false here, which shows that the save below falls before the rod has done its work.
  EXPECT_EQ(game.get("reach"), false);
  game.saveAndResume();
  game.run("settle");
  game.tap("dor2.Down_btn dor.m4 metal dor2.Down_btn");
  EXPECT_EQ(game.get("array"), json({item::StampedPlate}));
  EXPECT_EQ(game.run("frame dor.m4"), "4");
}

}  // namespace
