/*
 * Turns the text of an SVG element's data attributes into frame ranges, keyframes, rectangles and
 * a frame count. Lists are first cut by split, which leaves out empty pieces, so a trailing
 * semicolon adds nothing and an absent attribute gives an empty list. Frame numbers in ranges and
 * keys go through parseFrame, which holds them between 1 and the timeline's length. Input refused
 * here ends in Element::fail, which throws with file and line.
 */
#include "bake/timeline.h"

namespace bake {
namespace {

using rt::Ease;
using rt::Pose;

const std::map<std::string, Ease> kEases{
    {"linear", Ease::Linear}, {"in", Ease::SineIn}, {"out", Ease::QuadOut}, {"bounce", Ease::BounceOut}};

// A multimap because "s" stands for both scales: "s=2" sets scaleX and scaleY, and a later "sx=3"
// changes scaleX alone.
const std::multimap<std::string, double Pose::*> kPoseParts{
    {"x", &Pose::x},       {"y", &Pose::y},        {"s", &Pose::scaleX}, {"s", &Pose::scaleY}, {"sx", &Pose::scaleX},
    {"sy", &Pose::scaleY}, {"r", &Pose::rotation}, {"kx", &Pose::skewX}, {"ky", &Pose::skewY}, {"a", &Pose::alpha}};

void applySetting(const Element& element, const std::string& word, rt::Keyframe& key) {
  if (kEases.contains(word)) {
    key.ease = kEases.at(word);
    return;
  }
  const size_t equals = word.find('=');
  const auto [first, last] = kPoseParts.equal_range(word.substr(0, equals));
  if (first == last) element.fail("unknown key setting " + word);
  for (auto part = first; part != last; ++part) key.pose.*part->second = parseNumber(element, word.substr(equals + 1));
}

}  // namespace

int parseFrame(const Element& where, const std::string& text, int frameCount) {
  // The cast drops a fraction, so 2.7 would become 2.
  const int frame = static_cast<int>(parseNumber(where, text));
  if (frame < 1 || frame > frameCount) {
    where.fail("frame " + text + " is not on a timeline of " + std::to_string(frameCount) + " frames");
  }
  return frame;
}

std::vector<rt::FrameRange> parseRanges(const Element& where, const std::string& text, int frameCount) {
  std::vector<rt::FrameRange> ranges;
  for (const std::string& range : split(text)) {
    const size_t dash = range.find('-');
    const int first = parseFrame(where, range.substr(0, dash), frameCount);
    // On 24 frames "10-" gives 10 to 24. A lone "3" has no dash, so npos + 1 wraps to 0 and both
    // ends read the whole text: 3 to 3.
    const int last = range.ends_with('-') ? frameCount : parseFrame(where, range.substr(dash + 1), frameCount);
    if (last < first) where.fail("the frames " + range + " run backwards");
    ranges.push_back({first, last});
  }
  return ranges;
}

std::vector<rt::Keyframe> keysOf(const Element& element, int frameCount) {
  std::vector<rt::Keyframe> keys;
  for (const std::string& text : split(element.text("data-keys"), ";")) {
    const auto words = split(text, " :\n\t");
    if (words.empty()) continue;
    rt::Keyframe key{.frame = parseFrame(element, words[0], frameCount)};
    if (!keys.empty()) {
      if (key.frame <= keys.back().frame) element.fail("the keys are not in frame order");
      // Only the pose carries over, not the ease: "1 x=5; 10 y=3" leaves x at 5 in the second key.
      key.pose = keys.back().pose;
    }
    for (size_t word = 1; word < words.size(); ++word) applySetting(element, words[word], key);
    keys.push_back(key);
  }
  return keys;
}

std::vector<rt::Rect> rectsOf(const Element& element, const char* attribute) {
  std::vector<rt::Rect> rects;
  for (const std::string& text : split(element.text(attribute), ";")) {
    const auto words = split(text);
    if (words.size() != 4) element.fail(std::string(attribute) + " wants X Y WIDTH HEIGHT");
    const auto number = [&](int word) { return parseNumber(element, words[word]); };
    rects.push_back({number(0), number(1), number(2), number(3)});
  }
  return rects;
}

int frameCountOf(const Element& element) {
  if (element.has("data-frames")) return static_cast<int>(element.numbers("data-frames", 1)[0]);
  return element.has("data-symbol") ? 1 : 0;
}

}  // namespace bake
