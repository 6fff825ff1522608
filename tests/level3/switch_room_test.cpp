/*
 * Plays the puzzles of one level 3 room through the real game, each test starting from a
 * hand-written save and then tapping clips by name. Results are read from saved keys, icon labels
 * and what can still be tapped. Some tests save and resume midway, so what a puzzle has taken so
 * far must come back from the save.
 */
#include "level3/items.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;

constexpr int kSwitchRoom = 7;

std::string countLabel(Game& game, int item) { return game.level().inventory.icon(item)["gtxt"].text; }

TEST(SwitchRoom, TheDrawerOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kSwitchRoom}, {"hint5", clueSeen}});
    game.tap("dor.m2 house d1 d2 d2 d3 d3 d3 d4 d4 d4 d4 d4");
    EXPECT_EQ(game.get("solve6"), clueSeen);
  }
}

TEST(SwitchRoom, BallsShareOneIconWhichComesBackAfterAllHeldWereUsed) {
  Game game;
  // One ball is taken and one already used, so none is held. Picking up ball3 must therefore bring
  // the icon back at 1, not 2.
  game.resumeFrom(3, {{"lastFrame", kSwitchRoom}, {"solve6", true}, {"ball2_taken", true}, {"ball1_hit", true}});
  game.tap("dor.m2 ball3");
  EXPECT_EQ(countLabel(game, item::Ball), "1");
  game.saveAndResume();
  EXPECT_FALSE(game.canTap("ball2"));
  EXPECT_FALSE(game.canTap("ball3"));
  game.tap("ball1");
  EXPECT_EQ(countLabel(game, item::Ball), "2");
  EXPECT_EQ(game.get("array"), json{item::Ball});
}

TEST(SwitchRoom, TheToolBoardTakesOnePieceAClickAndKeepsThemOverAResume) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kSwitchRoom},
                      {"array", {item::OpenSpanner, item::RingSpanner, item::Key}},
                      {"IconCount1", 2},
                      {"IconCount2", 1}});
  // Of the two ba1 taps in a row the second places nothing: the two open spanners go down to 1,
  // not 0. The key, tried last, stays held.
  game.tap("dor.m4 house md12 ba1 md7 ba1 ba1 md19 ba1");
  EXPECT_EQ(countLabel(game, item::OpenSpanner), "1");
  EXPECT_EQ(game.get("array"), (json{item::OpenSpanner, item::Key}));
  game.saveAndResume();
  game.tap("house");
  for (int piece = 1; piece <= 5; ++piece) {
    EXPECT_EQ(game.level().spots.spot(4)[rt::numbered("d", piece)].visible, piece == 1 || piece == 3) << piece;
  }
  game.tap("md7 ba1");
  EXPECT_EQ(game.get("spaner2_hit"), true);
  EXPECT_EQ(game.get("array"), json{item::Key});
  EXPECT_EQ(game.get("solve8"), false);
}

TEST(SwitchRoom, TheToolBoardCompletesOnceHoweverOftenItIsTapped) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kSwitchRoom},
                      {"array", {item::Cutter}},
                      {"spaner1_hit", true},
                      {"spaner2_hit", true},
                      {"spaner3_hit", true},
                      {"spaner4_hit", true}});
  game.tap("dor.m4 house md30");
  game.run("tap ba1; wait 200");
  EXPECT_FALSE(game.canTap("ba1"));
  // A raw press and release at a point, because the check above says ba1 cannot be tapped by name.
  // The finished board must still yield a single hook.
  game.run("down 440 300; up 440 300; settle");
  game.tap("hook dor4.Down_btn");
  EXPECT_EQ(game.get("array"), json{item::Hook});
  EXPECT_EQ(game.get("TopCount"), 0);
}

TEST(SwitchRoom, TheLampPanelRemembersItsButtonsAndGivesItsClueAtTheFifth) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kSwitchRoom}, {"array", {item::Relay}}});
  game.tap("dor.m5 md21 pieace dor.m5.m4 dor.m5.m1 dor.m5.m1 dor.m5.m2");
  game.saveAndResume();
  // This is the fifth tap but only the fourth different button, as m1 was tapped twice, so the
  // clue must wait for m3.
  game.tap("dor.m5.m5");
  EXPECT_EQ(game.get("hint2"), false);
  game.tap("dor.m5.m3");
  EXPECT_EQ(game.get("hint2"), true);
}

}  // namespace
