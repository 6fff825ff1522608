/*
 * Plays the gallery of level 1: the music box, the sea chest and the bureau. The tests look at
 * what is left to do when the player steps back, or saves and resumes, partway through a spot.
 */
#include "level1/items.h"
#include "support/game.h"

namespace {

using namespace level1;
using nlohmann::json;

constexpr int kGallery = 8;

TEST(Gallery, TheMusicBoxGivesItsClueOnlyWhenPlayedAndCanBeReadAgain) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kGallery}, {"array", {item::Cylinder}}});
  game.tap("dor.d1 md23 mc");
  EXPECT_EQ(game.get("open7"), false);
  // Fitting the cylinder is not enough: the clue counts once mc1 sets the box playing.
  game.tap("mc1 Down_btn");
  EXPECT_EQ(game.get("open7"), true);
  EXPECT_TRUE(game.canTap("dor.d1"));
}

TEST(Gallery, TheSeaChestStaysOpenUntilBothItemsAreTaken) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kGallery}, {"array", {item::CapstanBar}}});
  game.tap("dor.d4 mc md27 mc1 mc2 mc3");
  game.saveAndResume();
  // The chest has to be worked again after the resume, from mc2 on, but the bar is not needed a
  // second time.
  game.tap("mc2 mc3 mc4 m4.pt2 Down_btn dor.d4");
  EXPECT_FALSE(game.canTap("m4.pt2"));
  game.tap("m4.pt1 Down_btn");
  EXPECT_EQ(game.get("array"), json({item::Flint, item::Emerald}));
  EXPECT_FALSE(game.canTap("dor.d4"));
}

TEST(Gallery, SteppingBackWhileTheBureauWaitsLosesNothing) {
  Game game;
  game.resumeFrom(1, {{"lastFrame", kGallery}, {"array", {item::SilverKey}}});
  game.tap("dor.d5 md18 mc mc2");
  // Steps back 470 ms after the tap, in the middle of the bureau's wait, and the note must still
  // be there on return.
  game.run("tap mc1; wait 470; tap Down_btn; wait 1000");
  game.tap("dor.d5 m5.pt1");
  EXPECT_EQ(game.get("array"), json({item::Note}));
}

}  // namespace
