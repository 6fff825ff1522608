/*
 * Covers the level 3 store, where a sooty panel, a button box, a ball run and a tin each lead on
 * to a clue or an item. The tests resume with the needed items or clue flags set, play one puzzle
 * by taps, and check that it yields nothing before its last condition is met.
 */
#include "level3/items.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;

constexpr int kStore = 9;

TEST(StoreRoom, TheSootyPanelResumesAtEachStageAndGivesItsClueOnlyWhenOpen) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kStore}, {"array", {item::WetBrush}}});
  // Tapping the soot without choosing md32 first must not clean it.
  game.tap("dor.m1 ba brush");
  EXPECT_EQ(game.get("brush_hit"), false);
  game.run("tap md32; settle; tap brush; wait 300");
  game.saveAndResume();
  // Two, four and seven taps leave d3 one short; the eighth opens the panel and gives the clue.
  game.tap("d1 d1 d2 d2 d2 d2 d3 d3 d3 d3 d3 d3 d3");
  EXPECT_EQ(game.get("hint8"), false);
  game.tap("d3");
  EXPECT_EQ(game.get("hint8"), true);
  EXPECT_TRUE(game.canTap("Down_btn"));
}

TEST(StoreRoom, TheButtonBoxOpensOnlyToAnUnspoiltOrderOnceItsClueIsSeen) {
  // Besides the plain solution and the missing clue, a doubled push and a swapped pair both spoil
  // an attempt. The last row spoils one too, but stepping out and back in clears it.
  const std::vector<std::tuple<bool, std::string, bool>> tries{
      {true, "d1 d2 d3 d4 d5", true},
      {false, "d1 d2 d3 d4 d5", false},
      {true, "d1 d1 d2 d3 d4 d5", false},
      {true, "d1 d2 d4 d3 d5", false},
      {true, "d1 d3 m3.Down_btn mm d1 d2 d3 d4 d5", true},
  };
  for (const auto& [clueSeen, pushes, opens] : tries) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kStore}, {"hint2", clueSeen}});
    game.tap("dor.m3 mm " + pushes);
    EXPECT_EQ(game.get("solve12"), opens) << pushes;
    EXPECT_EQ(game.canTap("m3.nob"), opens) << pushes;
  }
}

TEST(StoreRoom, TheBallRunCompletesOnceHoweverOftenItIsTapped) {
  Game game;
  // The single Ball icon stands for three balls, so md5 and ball are tapped three times.
  game.resumeFrom(3, {{"lastFrame", kStore}, {"array", {item::Ball}}, {"IconCount", 3}});
  game.tap("dor.m4 md5 ball md5 ball md5");
  game.run("tap ball");
  // Twelve more taps at 100 ms intervals fall while the last ball is running, and none may
  // complete the run again or leave input switched off.
  for (int tap = 0; tap < 12; ++tap) game.run("down 440 250; up 440 250; wait 100");
  game.run("settle");
  EXPECT_EQ(game.get("array"), json::array());
  EXPECT_EQ(game.get("hint9"), true);
  EXPECT_TRUE(game.canTap("Down_btn"));
}

TEST(StoreRoom, TheTinOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(3, {{"lastFrame", kStore}, {"hint6", clueSeen}});
    game.tap("dor.m5 house d1 d1 d1 d2 d2 d3");
    EXPECT_EQ(game.canTap("m5.fuse"), clueSeen);
  }
}

}  // namespace
