/*
 * Draws a small SVG scene and checks touching, pointer targets, drawing and redrawing at chosen
 * points. colourAt tells which of red, green and blue show at a point. The points follow from the
 * geometry in kShapes, so changing a shape there means working them out again.
 */
#include <gmock/gmock.h>

#include "support/baked.h"

namespace {

using namespace std::chrono_literals;

// The ring's stroke covers the distances 80 to 100 from (200, 200), and its middle is empty. The
// bar reaches 50 sideways and 10 up and down from its own origin, and its window ends at x = 600.
const std::string kShapes = R"svg(
<g data-symbol="scene">
  <circle data-name="ring" cx="200" cy="200" r="90" fill="none" stroke="#f00" stroke-width="20"/>
  <g data-window="0 0 600 480"><g data-name="bar" transform="translate(200 200)"><rect x="-50" y="-10" width="100" height="20" fill="#00f"/></g></g>
  <text data-name="count" data-field="" x="700" y="400" font-size="20" fill="#ffffff">1</text>
</g>)svg";

TEST(Pictures, TouchAndTakeThePointerByTheirPixelsNotTheirBoxes) {
  Baked baked(kShapes);
  rt::Clip& ring = baked.scene()["ring"];
  rt::Clip& bar = baked.scene()["bar"];
  EXPECT_TRUE(bar.boxTouches(ring));
  EXPECT_FALSE(bar.pixelsTouch(ring));
  bar.pose.y += 40;
  EXPECT_FALSE(bar.pixelsTouch(ring));
  // Upright, the bar reaches down to y = 290, which is 90 from the ring's centre and so within the
  // stroke. Lying flat at y = 240, its farthest corner was only about 71 away.
  bar.pose.rotation = 90;
  EXPECT_TRUE(bar.pixelsTouch(ring));
  EXPECT_EQ(baked.stage.root().targetAt({200, 150}), nullptr);
  EXPECT_EQ(baked.stage.root().targetAt({200, 110})->parent(), &ring);
}

TEST(Painter, DrawsRotationGlowWindowsAndTheIris) {
  Baked baked(kShapes);
  rt::Clip& bar = baked.scene()["bar"];
  bar.pose.rotation = 90;
  EXPECT_EQ(baked.colourAt(200, 240), "--b");
  EXPECT_EQ(baked.colourAt(240, 200), "---");
  bar.glow = {.rgb = 0xffff00, .blur = 5};
  EXPECT_EQ(baked.colourAt(211, 200), "rg-");
  bar.pose = {.x = 600, .y = 200};
  EXPECT_EQ(baked.colourAt(590, 200), "--b");
  EXPECT_EQ(baked.colourAt(610, 200), "---");

  for (const auto shape : {rt::IrisShape::Circle, rt::IrisShape::Square}) {
    baked.scene()["ring"].revealByIris(shape, 1s);
    baked.stage.advanceTo(baked.stage.now() + 230ms);  // about three quarters open
    // The ring reaches 100 from its centre, so a square three quarters open reaches about 75. That
    // takes in (264, 264), 64 off on both axes, but not (290, 200), 90 off on one. The circle must
    // take in both.
    EXPECT_EQ(baked.colourAt(264, 264), "r--");
    EXPECT_EQ(baked.colourAt(290, 200), shape == rt::IrisShape::Circle ? "r--" : "---");
    baked.stage.advanceTo(baked.stage.now() + 1s);
    EXPECT_EQ(baked.colourAt(290, 200), "r--");
  }
}

TEST(Painter, RedrawsOnlyWhatChanged) {
  Baked baked(kShapes);
  baked.paint();
  EXPECT_THAT(baked.paint(), testing::IsEmpty());
  baked.scene()["count"].text = "22";
  const auto areas = baked.paint();
  // With no areas at all the loop below would pass without checking anything.
  ASSERT_FALSE(areas.empty());
  for (const rt::Rect& area : areas) EXPECT_EQ((area & rt::Rect{690, 370, 50, 50}), area);

  baked.scene()["bar"].pose.x = 290;
  EXPECT_EQ(baked.colourAt(290, 200), "--b");
  baked.scene()["ring"].bringToFront();
  EXPECT_EQ(baked.colourAt(290, 200), "r--");
}

}  // namespace
