/*
 * Covers the level 3 scene whose puzzles are worked by dragging as well as tapping: a press with
 * four rollers and a crank that raises a blind. Drags are sent as separate down, move and up
 * commands, so a test can save or leave while the finger is still down. One test calls the
 * roller's movement rule directly, without a game.
 */
#include "level3/items.h"
#include "level3/roller_puzzle.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;

constexpr int kGallery = 8;

// Draws a finger along a row of the sheet, and leaves it down.
void slide(Game& game, int fromX, int toX, int y) {
  const auto at = [y](int x) { return " " + std::to_string(x) + " " + std::to_string(y); };
  // Splits the drag into twenty moves, because rollers and crank follow the pointer step by step.
  // Scaling before dividing makes the last move land exactly on toX.
  constexpr int kMoves = 20;
  game.run("down" + at(fromX));
  for (int move = 1; move <= kMoves; ++move) game.run("move" + at(fromX + (toX - fromX) * move / kMoves));
}

void rollIn(Game& game, int roller) {
  // Rollers 1 and 2 start on the left and 3 and 4 on the right, odd numbers in the upper row.
  // Roller 3 therefore starts at 652, 234, and all four are drawn to x 440.
  slide(game, roller <= 2 ? 228 : 652, 440, roller % 2 == 1 ? 234 : 350);
  game.run("up 440 290; settle");
}

// Searches the clip and all its descendants for a listener on pointer moves or releases.
bool followsPointer(const rt::Clip& clip) {
  return clip.listensFor(rt::Event::StageMove) || clip.listensFor(rt::Event::StageRelease) ||
         std::ranges::any_of(clip.children(), [](const auto& child) { return followsPointer(*child); });
}

TEST(ControlGallery, TheShutterOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kGallery}, {"array", {item::BowHandle}}, {"hint1", clueSeen}});
    game.tap("dor.m1 md28 handle2 d1 d1 d1 d2 d2");
    EXPECT_EQ(game.get("solve9"), clueSeen);
    EXPECT_EQ(game.get("hint5"), clueSeen);
  }
}

TEST(ControlGallery, ARollerSpringsBackFromTheEndsOfItsRailAndStillFollows) {
  // A roller covers three tenths of the gap to the pointer: from -200 towards -100 it moves 30, to
  // -170. Past the end of the rail it is put back instead, so from -30 towards 100 it lands on -20
  // and not on 9. Roller 2 starts from that same -20 and still follows, to -50.
  const std::vector<std::tuple<int, double, double, double>> moves{
      {1, -200, -100, -170}, {1, -30, 100, -20}, {2, -20, -120, -50},   {3, -30, 70, 0},
      {3, 180, 300, 190},    {4, 190, 90, 160},  {4, -280, -600, -230},
  };
  for (const auto& [roller, x, pointer, reached] : moves) {
    EXPECT_DOUBLE_EQ(rollerFollows(roller, x, pointer), reached) << roller << " from " << x;
  }
}

TEST(ControlGallery, ThePressTakesFourInksAndThenTheLeftRollersBeforeTheRight) {
  Game game;
  game.resumeFrom(3,
                  {{"lastFrame", kGallery}, {"array", {item::BlueInk, item::RedInk, item::PinkInk, item::GreenInk}}});
  // Three inks go in, and the extra tap on tr without an item must not pass for the fourth.
  game.tap("dor.m5 mm md15 tr md13 tr md16 tr tr");
  EXPECT_FALSE(game.canTap("board.m1"));
  game.saveAndResume();
  game.tap("mm md14 tr");

  rollIn(game, 1);
  EXPECT_FALSE(game.canTap("board.m1"));
  // Comes too early, since roller 2 is not in yet, so the roller returns to frame 1. That is why
  // puz2 is still false after 2 and 4, until roller 3 is drawn in again.
  rollIn(game, 3);
  EXPECT_EQ(game.run("frame s12"), "1");
  for (const int roller : {2, 4}) rollIn(game, roller);
  EXPECT_EQ(game.get("puz2"), false);
  rollIn(game, 3);
  game.tap("symbol1 Down_btn");
  EXPECT_EQ(game.get("array"), json({item::Emblem}));
  EXPECT_TRUE(game.canTap("Right_btn"));
}

TEST(ControlGallery, TheCrankKeepsItsAngleBetweenDragsAndSurvivesASaveAsTheBlindRises) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kGallery}, {"array", {item::Crank}}});
  game.tap("dor.m4 md27 handle1");
  slide(game, 440, 400, 400);
  game.run("up 400 400");
  // The second drag starts at 440 again, so the angle from the first must carry over to give the
  // 80 degrees checked below.
  slide(game, 440, 790, 400);
  game.run("up 790 400; settle");
  EXPECT_EQ(game.level().clip()["hand1"].pose.rotation, 80);
  EXPECT_EQ(game.get("TimeDone"), false);
  game.run("down 440 400");
  // The finger stays down throughout, so the save is made before any release, and hint6 must be
  // true afterwards.
  for (int move = 0; move < 50; ++move) game.run(rt::numbered("move 400 ", 300 + move));
  game.saveAndResume();
  EXPECT_EQ(game.get("hint6"), true);
}

TEST(ControlGallery, LeavingInMidDragLeavesNothingListening) {
  Game game;
  // Both flags mark the fitting work as done, so the drags can start without any items.
  game.resumeFrom(3, {{"lastFrame", kGallery}, {"handle1_hit", true}, {"all1_hit", true}});
  const auto leaveInMidDrag = [&game] {
    EXPECT_TRUE(followsPointer(game.level().clip()["dor"]));
    game.level().spots.endFun();
    EXPECT_FALSE(followsPointer(game.level().clip()["dor"]));
    // Goes on moving the abandoned finger. A listener left behind would turn the crank or shift
    // the roller, which the checks on TimeDone and s1 would show.
    game.run("move 440 410; move 390 330; move 480 335; up 480 335; settle");
  };
  game.tap("dor.m4");
  game.run("down 480 335; move 490 380");
  leaveInMidDrag();
  EXPECT_EQ(game.get("TimeDone"), false);

  game.tap("dor.m5 mm");
  slide(game, 228, 330, 234);
  EXPECT_EQ(game.run("frame s1"), "3");
  leaveInMidDrag();
  game.tap("dor.m5 mm");
  EXPECT_EQ(game.run("frame s1"), "1");
}

}  // namespace
