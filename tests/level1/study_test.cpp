/*
 * Plays the study of level 1: the safe, the locker and a tool at work. Both locks accept the right
 * code only when their clue has been seen, and the tests enter it with and without that clue.
 */
#include "level1/items.h"
#include "support/game.h"

namespace {

using namespace level1;
using nlohmann::json;

constexpr int kStudy = 7;
// The tiles 1, 7, 13, 19 and 25 lie six apart, and each but the last is joined by the next number.
// Tile 21, used below as the wrong one, is not among them.
constexpr const char* kSafePattern = "m4.d1 m4.d2 m4.d7 m4.d8 m4.d13 m4.d14 m4.d19 m4.d20 m4.d25";
// Each button is pressed as many times as its number: d1 once, d2 twice, d3 three times.
constexpr const char* kLockerCode = "m5.d1 m5.d2 m5.d2 m5.d3 m5.d3 m5.d3";

TEST(Study, TheSafeOpensOnlyOnceTheNotesFlapIsLiftedAndUsesTheNoteUp) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kStudy}, {"array", {item::Note, item::Axe}}});
  game.tap("md19 panel.btn dor.d4 m4.mc");
  game.tap(kSafePattern);
  EXPECT_EQ(game.get("puzzlesolved4"), false);

  // The pattern is not entered again: once the flap is lifted, a single tap on its last tile is
  // enough. The note then leaves the bar.
  game.tap("md19 panel.mc panel.btn m4.d25 m4.pt1 dor4.Down_btn");
  EXPECT_EQ(game.get("array"), json({item::WindingKey, item::Axe}));
  EXPECT_FALSE(game.canTap("dor.d4"));
}

TEST(Study, AWrongTileKeepsTheSafeShutUntilSteppingBackResetsIt) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kStudy}, {"open4", true}});
  game.tap("dor.d4 m4.mc m4.d21");
  game.tap(kSafePattern);
  EXPECT_EQ(game.get("puzzlesolved4"), false);

  game.tap("m4.Down_btn m4.mc");
  game.tap(kSafePattern);
  EXPECT_EQ(game.get("puzzlesolved4"), true);
}

TEST(Study, TheLockerOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(1, {{"lastFrame", kStudy}, {"open6", clueSeen}});
    game.tap("dor.d5 m5.mc");
    game.tap(kLockerCode);
    EXPECT_EQ(game.canTap("m5.pt1"), clueSeen);
    // Opening the locker removes the 2 from MArr6. The empty string in front stays in place, so
    // numbering starts at 1.
    EXPECT_EQ(game.get("MArr6"), clueSeen ? json({"", 1, 3, 4, 5, 6}) : json({"", 1, 2, 3, 4, 5, 6}));
  }
}

TEST(Study, AGameSavedWhileAToolIsAtWorkResumesWithTheItemOnOffer) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kStudy}, {"array", {item::Spanner}}});
  game.tap("dor.d3 md2");
  // The save falls 600 ms into the tool's work, while stepping back is barred, and the resumed
  // game must offer the rod.
  game.run("tap mc; wait 600");
  EXPECT_FALSE(game.canTap("Down_btn"));
  game.saveAndResume();
  game.tap("m3.pt1");
  EXPECT_EQ(game.get("array"), json({item::SteelRod}));
}

}  // namespace
