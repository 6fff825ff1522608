/*
 * Covers the level 2 scene with the anvil, the winch, the forge and the nails, where items are
 * paid out by animations that a player can break off. The main helper replays one action many
 * times, interrupting it at a different moment each time, and the same check must hold whatever
 * the moment. Other tests resume a puzzle between its stages to show that it goes on from there
 * and closes for good once finished.
 */
#include "level2/items.h"
#include "support/game.h"

namespace {

using namespace level2;
using nlohmann::json;

constexpr int kSmithy = 6;

// Plays `start`, and then breaks off at moments all through the `length` ms that follow: once by saving and
// resuming, and once by stepping back at the first chance. `check` sees each game when it has come to rest.
void interruptThroughout(const json& saved, const std::string& start, int length, int step,
                         const std::function<void(Game&)>& check) {
  const auto begin = [&](Game& game) {
    game.resumeFrom(2, saved);
    game.run(start);
  };
  // A length of 3000 with a step of 500 gives seven games, saved at 0, 500 and so on up to 3000
  // ms. Each starts from scratch, so no interruption affects the next.
  for (int moment = 0; moment <= length; moment += step) {
    SCOPED_TRACE("saved after " + std::to_string(moment) + " ms");
    Game game;
    begin(game);
    game.run("wait " + std::to_string(moment));
    game.saveAndResume();
    game.run("settle");
    game.tap("Down_btn");
    check(game);
  }
  SCOPED_TRACE("left at the first chance");
  Game game;
  begin(game);
  // Polls every 10 ms to catch the first moment at which stepping back is allowed, and gives up
  // after twice the length. The tap and the check follow in either case.
  for (int waited = 0; waited < 2 * length && !game.canTap("Down_btn"); waited += 10) game.run("wait 10");
  game.tap("Down_btn");
  check(game);
}

// Taps the spot, and steps back if it has opened.
bool opens(Game& game, const std::string& spot) {
  game.tap(spot);
  // Relies on downPressed being true while a close-up is open. Stepping back afterwards leaves the
  // game in the scene, ready for the next spot.
  const bool open = game.get("downPressed");
  if (open) game.tap("Down_btn");
  return open;
}

// Uses up the tongs behind the game's back, so that a second pair would show.
void expectOnlyOnePairOfTongs(Game& game, const json& held, const std::string& spot) {
  EXPECT_EQ(game.get("array"), held);
  // The discard has to come before the save, so that the resumed game is rebuilt without tongs.
  // Anything that would pay them out again then gets its chance when the spot and umberlla are
  // tapped.
  game.level().inventory.discard(item::Tongs);
  game.saveAndResume();
  opens(game, spot);
  game.tap("umberlla");
  EXPECT_FALSE(game.level().inventory.holds(item::Tongs));
}

TEST(Smithy, TheAnvilFreesTheTongsOnce) {
  interruptThroughout({{"lastFrame", kSmithy}, {"array", {item::HotIron}}}, "tap mv24; tap md43; tap box1", 3000, 500,
                      [](Game& game) { expectOnlyOnePairOfTongs(game, {item::Tongs}, "mv24"); });
}

TEST(Smithy, TheWinchHandsTheTongsBackOnce) {
  // The settle lets the work in box1 finish, so the interruptions fall on the taking of wheel2,
  // which is what hands the tongs back.
  interruptThroughout({{"lastFrame", kSmithy}, {"array", {item::ForgedHandle}}},
                      "tap mv23; tap md44; tap box1; settle; tap wheel2", 3000, 500, [](Game& game) {
                        expectOnlyOnePairOfTongs(game, {item::Tongs, item::ShipsWheel}, "mv23");
                      });
}

TEST(Smithy, TheWinchKeepsTheTongsUntilTheWheelIsTaken) {
  Game game;
  game.resumeFrom(2, {{"lastFrame", kSmithy}, {"array", {item::ForgedHandle}}});
  // wheel2 is not tapped here. The handle has been used up and no tongs have come back, so the
  // umbrella is all the bar holds.
  game.tap("mv23 md44 box1 Down_btn umberlla");
  EXPECT_EQ(game.get("array"), json({item::Umbrella}));
}

TEST(Smithy, TheNailsComeToFour) {
  // Saves at eleven moments from 0 to 6000 ms, so breaks fall before, between and after the nails,
  // and the count must still come to four.
  interruptThroughout({{"lastFrame", kSmithy}, {"array", {item::Screwdriver}}}, "tap mv19; tap md6; tap box1", 6000,
                      600, [](Game& game) {
                        EXPECT_EQ(game.get("array"), json({item::Nails}));
                        EXPECT_EQ(game.get("NailCount"), 4);
                        EXPECT_EQ(game.level().inventory.icon(item::Nails)["stext"].text, "4");
                        EXPECT_EQ(game.get("SymbolClue"), true);
                      });
}

TEST(Smithy, TheNailsAreCountedAsTheyLandWithInputOffUntilTheLast) {
  Game game;
  game.resumeFrom(2, {{"lastFrame", kSmithy}, {"array", {item::Screwdriver}}});
  game.run("tap mv19; tap md6; tap box1");
  const auto label = [&] { return game.level().inventory.icon(item::Nails)["stext"].text; };
  // Stops within 20 ms of the saved count reaching 4, or after ten seconds at most.
  for (int waited = 0; waited < 10000 && game.get("NailCount") != 4; waited += 20) game.run("wait 20");
  // The saved count runs ahead of the label, which still shows 3 and changes to 4 within the next
  // 900 ms.
  EXPECT_EQ(label(), "3");
  game.run("wait 900");
  EXPECT_EQ(label(), "4");
  EXPECT_FALSE(game.canTap("Down_btn"));
}

TEST(Smithy, UsedNailsAreNotPaidOutAgain) {
  Game game;
  // The nails were paid out earlier and one is left. Opening the spot again must not bring the
  // count back to four.
  game.resumeFrom(2, {{"lastFrame", kSmithy},
                      {"array", {item::Nails}},
                      {"screwdriver_hitted", true},
                      {"NailAddDone", true},
                      {"NailCount", 1}});
  game.tap("mv19");
  EXPECT_EQ(game.get("NailCount"), 1);
}

TEST(Smithy, TheFlowerBoxOpensOnlyOnceItsClueIsSeen) {
  for (const bool clueSeen : {false, true}) {
    Game game;
    game.resumeFrom(2, {{"lastFrame", kSmithy}, {"array", {item::MuddyPlate}}, {"FlowerClue", clueSeen}});
    // Taps d1 six times, d2 five times and d3 seven times. The same code fails without the clue,
    // and the plate is used up only when the box opens.
    game.tap("mv20 mv20.door1 d1 d1 d1 d1 d1 d1 d2 d2 d2 d2 d2 d3 d3 d3 d3 d3 d3 d3");
    EXPECT_EQ(game.canTap("icon1"), clueSeen);
    EXPECT_EQ(game.level().inventory.holds(item::MuddyPlate), !clueSeen);
  }
}

TEST(Smithy, TheParcelReopensAtTheNextTurnOfThread) {
  Game game;
  game.resumeFrom(2, {{"lastFrame", kSmithy}});
  game.tap("mv18 door1 door2 door3 door4 door5 Down_btn");
  // Five turns undone leave the parcel on frame 6, so the close-up picks up at door6.
  EXPECT_EQ(game.run("frame mv18.box"), "6");
  game.tap("mv18 door6 door7 door8 door9 door10");
  // The save comes 100 ms into the eleventh turn, which must still count, since door12 is tapped
  // next.
  game.run("tap door11; wait 100");
  game.saveAndResume();
  game.tap("door12 scroll2 Down_btn");
  EXPECT_EQ(game.get("array"), json({item::ParcelScroll}));
  EXPECT_FALSE(opens(game, "mv18"));
}

TEST(Smithy, TheForgeAndTheAnvilReopenOnTheirSecondStages) {
  Game game;
  game.resumeFrom(2, {{"lastFrame", kSmithy}, {"array", {item::BurningWood, item::BlowerCrank, item::Hammer}}});
  // Works the first stage of the forge and then of the anvil. The hammer has to survive it,
  // because md24 is tapped again below.
  game.tap("mv22 md41 box1 md42 box2 handler3 Down_btn mv24 md43 box1 md24 box2 md46 box3 handler4");
  EXPECT_EQ(game.get("array"), json({item::ForgedHandle, item::Hammer}));
  EXPECT_TRUE(game.canTap("md24"));

  // Puts the items for the second stages straight into the inventory instead of playing for them.
  for (const int given : {item::Sack, item::Grain, item::BowlInTongs}) game.level().inventory.addQuietly(given);
  game.saveAndResume();
  // Visits the two spots in the opposite order. With both second stages done, neither spot may
  // open again.
  game.tap("md48 box1 md49 box2 grainbag Down_btn mv22 md54 box1 bowl3 Down_btn");
  EXPECT_EQ(game.get("array"), json({item::HotWax, item::FeedSack, item::ForgedHandle, item::Hammer}));
  EXPECT_FALSE(opens(game, "mv22"));
  EXPECT_FALSE(opens(game, "mv24"));
}

}  // namespace
