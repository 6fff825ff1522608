/*
 * Plays the puzzles of one level 2 scene through simulated taps and then reads the saved
 * variables. The tests start from a hand-written save holding just the variables their case
 * depends on, and they run one tap script for both values of a single flag, so refusal and success
 * differ in nothing else.
 */
#include "level2/items.h"
#include "support/game.h"

namespace {

using namespace level2;
using nlohmann::json;

constexpr int kOrchard = 5;

TEST(Orchard, ThePeacockCabinetNeedsItsClueAndStaysOpenForItsSecondItem) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kOrchard}, {"PeacockClue", clueSeen}});
    game.tap("mv10 door1 d1 d1 d2 d2 d2 d4");
    EXPECT_EQ(game.get("PeacockDone"), clueSeen);
    EXPECT_EQ(game.get("FrmArr")[30], clueSeen ? "true" : "false");
    // A cabinet that stayed shut has no second visit to check.
    if (!clueSeen) continue;

    game.tap("icon3 Down_btn mv10 bowl1");
    EXPECT_EQ(game.get("array"), json({item::Bowl, item::FanIcon}));
    EXPECT_EQ(game.get("FrmArr")[10], "true");
  }
}

TEST(Orchard, TheCrowbarLeavesTheBarOnlyAfterBothUsesEvenIfSavedAtWork) {
  for (const bool usedBefore : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kOrchard},
                        {"array", {item::Crowbar}},
                        {"CrowbarHitArr", {"", "false", usedBefore ? "true" : "false"}}});
    game.tap("mv14 md1");
    // Just 200 ms pass before the save, so it lands while the crowbar is still at work.
    game.run("tap box1; wait 200");
    game.saveAndResume();
    game.tap("chisel");
    EXPECT_EQ(game.get("array"), usedBefore ? json({item::Chisel}) : json({item::Chisel, item::Crowbar}));
    EXPECT_EQ(game.canTap("md1"), !usedBefore);
  }
}

TEST(Orchard, TheCrateKeepsShowingItsClueUntilTheGongsAreRung) {
  for (const bool rung : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kOrchard}, {"array", {item::Crowbar}}, {"NumberDone", rung}});
    game.tap("mv14 md1 box1 chisel");
    EXPECT_EQ(game.get("NumberClue"), true);
    // The clue is gained either way, but entry 14 turns true only when NumberDone was already set.
    EXPECT_EQ(game.get("FrmArr")[14], rung ? "true" : "false");
    EXPECT_TRUE(game.canTap("md1"));
  }
}

}  // namespace
