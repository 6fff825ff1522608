/*
 * Checks the item pages of level 3's panel: when a page gives its clue, and when the items worked
 * on leave the bar. Items are opened and chosen by their md icons, and parts of the open page are
 * tapped through panel.
 */
#include "level3/items.h"
#include "support/game.h"

namespace {

using namespace level3;
using nlohmann::json;

constexpr int kTurbineHall = 4;

TEST(OstrellyPanel, ThePlateIsReadAtSightButTheBoardOnlyUnderTheLens) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kTurbineHall}, {"array", {item::StampedPlate, item::CircuitBoard, item::Lens}}});
  EXPECT_EQ(game.get("hint10"), false);
  game.tap("md10 md6");
  EXPECT_EQ(game.get("hint10"), true);
  EXPECT_EQ(game.run("frame panel"), "2");

  game.tap("panel.btn md6 panel.lence");
  // Tapping the lens spot without choosing md36 first reveals nothing.
  EXPECT_EQ(game.get("hint11"), false);
  game.tap("md36 panel.lence");
  EXPECT_EQ(game.get("hint11"), true);
  game.run("tap md36; tap panel.lence; wait 500");
  EXPECT_FALSE(game.canTap("panel.btn")) << "the lens runs a second time";
}

TEST(OstrellyPanel, AnItemStaysInTheBarUntilWhatWasMadeOfItIsTaken) {
  Game game;
  game.resumeFrom(3, {{"lastFrame", kTurbineHall}, {"array", {item::Bowl, item::Brush, item::Magnet, item::Rope}}});
  game.tap("md31 md35 panel.brush1 panel.btn md11 md34");
  game.run("tap panel.rope; wait 200");
  game.saveAndResume();
  // Brush and rope go as soon as they are used, even 200 ms into the work, while bowl and magnet
  // stay until the results are taken.
  EXPECT_EQ(game.get("array"), json({item::Bowl, item::Magnet}));

  game.tap("md31 panel.brush2 panel.btn md11 panel.magnet2");
  EXPECT_EQ(game.get("array"), json({item::MagnetOnRope, item::WetBrush}));
}

}  // namespace
