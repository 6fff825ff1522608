/*
 * Checks the item pages of level 2's panel, where an inspected item is worked on with others until
 * something new can be taken. A table of recipes drives one loop: open the inspected item, choose
 * a part, tap the target, and at the end take the result. The loop runs once undisturbed and once
 * with a save and resume inside each step, and both runs must leave the same inventory. Clue pages
 * and the closing of the panel are covered separately.
 */
#include "level2/items.h"
#include "support/game.h"

namespace {

using namespace level2;
using nlohmann::json;

constexpr int kShrine = 4;

std::string icon(int item) { return rt::numbered("md", item); }
int iconState(Game& game, int item) { return game.level().inventory.icon(item)["bb"].frame(); }

// One tap on the panel; with is the item chosen beforehand, and 0 means the tap needs none.
struct Work {
  const char* target;
  int with = 0;
};

// The steps run in order and take names the clip tapped last. An empty steps list means the result
// can be taken at once, as with the sealed letter.
struct Recipe {
  int inspected;
  std::vector<Work> steps;
  const char* take;
  int made;
  // When false, the check that the icon moves on one frame per step is skipped.
  bool hasIconStates = true;
};

const std::vector<Recipe> kRecipes{
    {item::Bottle, {{"open8door"}}, "scroll1", item::BottleScroll},
    {item::ScissorBlade, {{"box1", item::SecondBlade}, {"box2", item::PivotScrew}}, "scissorspiece4", item::Scissors},
    {item::HalfMagnet, {{"box1", item::SecondHalfMagnet}}, "magnetpiece3", item::Magnet},
    {item::Crank, {{"box1", item::Gear}}, "handler2", item::BlowerCrank},
    {item::Firewood,
     {{"box1", item::DryLeaves}, {"box2", item::BlackPowder}, {"box3", item::Match}},
     "wood2",
     item::BurningWood},
    {item::Battery, {{"box1", item::Drill}}, "battery2", item::BlackPowder, false},
    {item::Bowl, {{"box1", item::RedWax}, {"box2", item::Tongs}}, "bowl2", item::BowlInTongs},
    {item::SealedLetter, {}, "red1", item::RedWax, false},
    {item::Tin, {{"open6door"}, {"box1", item::Rope}}, "ropepiece3", item::RopeAndHook},
};

TEST(PanelPages, EachPageTurnsItsPartsIntoOneItemEvenIfSavedDuringEveryStep) {
  for (const Recipe& recipe : kRecipes) {
    for (const bool interrupted : {false, true}) {
      SCOPED_TRACE(icon(recipe.inspected) + (interrupted ? ", interrupted" : ""));
      // The bar starts with the inspected item and the parts its steps use, so the final check for
      // exactly one item also proves that they were all used up.
      json held = json::array({recipe.inspected});
      for (const Work& step : recipe.steps) {
        if (step.with != 0) held.push_back(step.with);
      }
      Game game;
      game.resumeFrom(2, {{"lastFrame", kShrine}, {"array", held}});
      const auto work = [&](const std::string& target) {
        // Waits 200 ms without settling, so that an interrupted run saves in the middle of the
        // step.
        game.run("tap panel." + target + "; wait 200");
        interrupted ? game.saveAndResume() : void(game.run("settle"));
      };
      // The icon starts on frame 1 and gains one per step, so the scissors' two steps end on frame
      // 3.
      int state = 1;
      for (const Work& step : recipe.steps) {
        // The page is opened afresh for each step, which also works after a resume has interrupted
        // the previous one.
        game.tap(icon(recipe.inspected));
        if (step.with != 0) game.tap(icon(step.with));
        work(step.target);
        if (recipe.hasIconStates) {
          EXPECT_EQ(iconState(game, recipe.inspected), ++state);
        }
      }
      game.tap(icon(recipe.inspected));
      EXPECT_TRUE(game.level().clip()["panel"][recipe.take].glow) << "what is made glows until it is taken";
      work(recipe.take);
      EXPECT_EQ(game.get("array"), json::array({recipe.made}));
      EXPECT_TRUE(game.canTap("Right_btn"));
    }
  }
}

TEST(PanelPages, AClueCountsOnceItIsInSightAndItsItemStays) {
  const std::vector<std::tuple<int, const char*, const char*>> clues{
      {item::BottleScroll, "panel.open9door", "Scroll1Clue"},
      {item::MuddyPlate, "panel.box1 md27 panel.box1", "FlowerClue"},
      {item::ParcelScroll, "panel.open16door", "Scroll2Clue"},
      {item::Book, "panel.open17door", "BookClue"}};
  for (const auto& [inspected, taps, clue] : clues) {
    SCOPED_TRACE(clue);
    Game game;
    game.resumeFrom(2, {{"lastFrame", kShrine}, {"array", {inspected, item::Cloth}}});
    game.tap(icon(inspected));
    EXPECT_EQ(game.get(clue), false);
    game.tap(taps);
    EXPECT_EQ(game.get(clue), true);
    EXPECT_EQ(iconState(game, inspected), 2);
    game.saveAndResume();
    EXPECT_EQ(iconState(game, inspected), 2);
    EXPECT_TRUE(game.level().inventory.holds(inspected));
  }
}

TEST(PanelPages, InputStaysOffWhileThePanelClosesBehindAnItemInFlight) {
  Game game;
  game.resumeFrom(2, {{"lastFrame", kShrine}, {"array", {item::SealedLetter}}});
  // 600 ms after the take the panel is already back on frame 1, yet Right_btn must still refuse a
  // tap.
  game.run("tap md31; settle; tap panel.red1; wait 600");
  EXPECT_EQ(game.run("frame panel"), "1");
  EXPECT_FALSE(game.canTap("Right_btn"));
}

}  // namespace
