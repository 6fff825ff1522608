/*
 * Bakes small SVG scenes and probes the result: colours at stage points, the number of pictures
 * rendered again, the text of errors, and names that scripts expect but the art lacks. A probed
 * colour has three characters, a letter for a channel that is lit and a dash for one that is not,
 * so white reads "rgb" and an empty point "---". Most tests share one cupboard drawing, which the
 * scene shows both as a still and as a live symbol.
 */
#include <gmock/gmock.h>

#include "support/baked.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// On frame 1 the blue square covers the green gem at x 300 to 400. The key on frame 5 shifts it by
// 200 to x 500 to 600 and uncovers the gem. The scene's still is half size and shows cupboard
// frame 1 on scene frame 1 and cupboard frame 5 on scene frame 3.
const std::string kCupboard = R"svg(
<g data-symbol="cupboard" data-frames="5" data-labels="end=5" fill="#00f">
  <rect data-near="" width="800" height="480" fill="#fff"/>
  <g data-name="gem" transform="translate(300 200)"><rect width="100" height="100" fill="#0f0"/></g>
  <rect data-keys="1:; 5: x=200 linear" x="300" y="200" width="100" height="100"/>
</g>
<g data-symbol="scene" data-frames="3">
  <g data-still="cupboard" data-looks="1:1 3:5" data-keep="gem" transform="scale(.5)"/>
  <g data-on="2" data-name="box" data-place="cupboard"/>
</g>)svg";

TEST(Bake, AStillAndTheLiveSymbolShowTheSameStates) {
  Baked baked(kCupboard);
  EXPECT_EQ(baked.colourAt(175, 125), "--b");
  // This is cupboard point 20, 20, inside the white data-near rectangle, which the still leaves
  // out and the live symbol below shows.
  EXPECT_EQ(baked.colourAt(10, 10), "---");

  baked.scene().gotoAndStop(2);
  baked.scene()["box"].gotoAndStop("end");
  EXPECT_EQ(baked.colourAt(350, 250), "-g-");
  EXPECT_EQ(baked.colourAt(550, 250), "--b");
  EXPECT_EQ(baked.colourAt(10, 10), "rgb");

  baked.scene().gotoAndStop(3);
  // Halved coordinates: 175, 125 in the still is 350, 250 in the cupboard, and 275, 125 is 550,
  // 250, the two points probed live above.
  EXPECT_EQ(baked.colourAt(175, 125), "-g-");
  EXPECT_EQ(baked.colourAt(275, 125), "--b");
  // data-keep leaves the gem a clip of its own within the still, so a script can hide it.
  baked.scene()["gem"].visible = false;
  EXPECT_EQ(baked.colourAt(175, 125), "---");
}

TEST(Bake, KeepsAShapeThatOnlyAFinePatternFills) {
  Baked baked(R"svg(
<pattern id="weave" width="4" height="4" patternUnits="userSpaceOnUse"><rect width="4" height="4" fill="#f00"/></pattern>
<g data-symbol="scene"><rect x="100" y="100" width="200" height="50" fill="url(#weave)"/></g>)svg");
  // The shape spans x 100 to 300, so a point at 290 is lit only if the pattern repeats nearly to
  // the far end.
  EXPECT_EQ(baked.colourAt(290, 125), "r--");
}

TEST(Bake, ATallPictureIsCutIntoBandsThatMeetExactly) {
  // One row of the stage in each colour on either side of every cut, and a stripe across the middle band.
  Baked baked(R"svg(
<g data-symbol="scene">
  <rect width="800" height="480" fill="#f00"/>
  <rect y="119" width="800" height="2" fill="#0f0"/><rect y="239" width="800" height="2" fill="#00f"/>
  <rect y="300" width="800" height="10" fill="#fff"/>
</g>)svg");
  // The green stripe fills rows 119 and 120 and the blue one rows 239 and 240. A band that
  // overlapped its neighbour or left a gap at 120 or 240 would change one of these rows.
  for (const auto& [y, colour] : std::map<int, std::string>{{0, "r--"},
                                                            {119, "-g-"},
                                                            {120, "-g-"},
                                                            {121, "r--"},
                                                            {239, "--b"},
                                                            {240, "--b"},
                                                            {305, "rgb"},
                                                            {479, "r--"}}) {
    EXPECT_EQ(baked.colourAt(400, y), colour) << "row " << y;
  }
}

TEST(Bake, RendersOnlyWhatChanged) {
  const Baked baked(kCupboard);
  // bake() returns how many pictures it rendered. The added comment shifts the source by a line
  // but changes no artwork, so the count is 0.
  EXPECT_EQ(baked.bake("<!-- moved down a line -->\n" + kCupboard), 0U);
  std::string changed = kCupboard;
  EXPECT_EQ(baked.bake(changed.replace(changed.find("#fff"), 4, "#eee")), 1U);
}

TEST(Bake, ABadAssetFailsWithFileAndLine) {
  const Baked baked(kCupboard);
  for (const auto& [element, message] :
       std::map<std::string, std::string>{{R"(<g data-on="2-4"/>)", "frame 4 is not on a timeline of 3 frames"},
                                          {R"(<g data-keys="1: q=2"/>)", "unknown key setting q=2"},
                                          {R"(<g data-nmae="x"/>)", "unknown attribute data-nmae"},
                                          {R"(<g data-place="nothing"/>)", "there is no symbol nothing"},
                                          {R"(<g data-hit="1 2 3"/>)", "data-hit wants"},
                                          {R"(<use href="#nothing"/>)", "nothing has the id nothing"},
                                          {R"(<g><rect></g>)", "Start-end tags mismatch"}}) {
    const std::string svg = "<g data-symbol=\"scene\" data-frames=\"3\">\n" + element + "\n</g>";
    EXPECT_THAT([&] { baked.bake(svg); }, ThrowsMessage<std::runtime_error>(HasSubstr("scene.svg:3: " + message)));
  }
}

TEST(Bake, WhatAScriptNeedsAndTheArtLacksIsNamed) {
  const Baked baked(kCupboard);
  rt::Scripts scripts;
  scripts.expect("cupboard", "end", "gem");
  scripts.expect("cupboard", "a2");
  scripts.expect("scene", 1, "box");
  scripts.expect("wardrobe", 1);
  // The box is on scene frame 2 only, so asking for it on frame 1 is reported. "end" and the gem
  // exist and add no entry. ElementsAre checks the order too.
  EXPECT_THAT(scripts.missingFrom(baked.library()),
              ElementsAre("cupboard has no frame \"a2\"", "scene has no box on frame 1", "no symbol wardrobe"));
}

}  // namespace
