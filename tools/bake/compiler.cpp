/*
 * Turns the symbols of a folder's SVG files into a tree of JSON clips whose drawing is requested
 * from Pictures. Starting from the root symbols, visit sorts the elements: plain SVG is drawn into
 * the current Node, an element that needs its own clip goes to addClip, and the rest passes
 * through visitContent, which recurses into children and placed symbols. A Context is copied on
 * the way down and carries coordinates, timeline and visible area. Stills take much the same path
 * with stillFrame set, which flattens poses and timelines into drawing. At the end
 * describePictures swaps requested pictures for their descriptions.
 */
#include "bake/compiler.h"

#include <utility>

#include "bake/run.h"
#include "bake/timeline.h"

namespace bake {
namespace {

using nlohmann::json;
using rt::Matrix;
using rt::Point;

constexpr int kDeepestNesting = 64;
constexpr double kBackdropDensity = 0.25;

bool hasAny(const Element& element, std::initializer_list<const char*> attributes) {
  return std::ranges::any_of(attributes, [&](const char* attribute) { return element.has(attribute); });
}

bool isClip(const Element& element) {
  return hasAny(element, {"data-name", "data-symbol", "data-frames", "data-on", "data-keys", "data-hit", "data-inert",
                          "data-window", "data-place", "data-field"});
}

// Whether there is nothing but ordinary SVG in the element.
bool isPlain(const Element& element) {
  const auto isOurs = [](pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()).starts_with("data-");
  };
  return !element.node.find_attribute(isOurs) && std::ranges::all_of(element.children(), isPlain);
}

bool isGroup(const Element& element) { return element.node.name() == std::string_view("g"); }

// A group with attributes such as opacity changes how its children look, so it must go along as a
// wrapper. Its transform does not count, being part of toClip already.
bool paintsItsChildren(const Element& group) {
  return !group.node
              .find_attribute([](pugi::xml_attribute attribute) {
                const std::string_view name = attribute.name();
                return !name.starts_with("data-") && name != "id" && name != "transform" && name != "_line";
              })
              .empty();
}

// In the coordinates of the element's parent.
Point pivotOf(const Element& element) {
  Point pivot;
  if (element.has("data-pivot")) {
    const auto numbers = element.numbers("data-pivot", 2);
    pivot = {numbers[0], numbers[1]};
  } else if (element.has("data-field")) {
    pivot = {element.node.attribute("x").as_double(), element.node.attribute("y").as_double()};
  }
  return element.transform() * pivot;
}

json toJson(const rt::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The element's keys, for a clip whose parent's coordinates are reached through `toClip`.
std::vector<rt::Keyframe> keysInClip(const Element& element, int frameCount, const Matrix& toClip) {
  const double turn = toClip.a * toClip.d < toClip.b * toClip.c ? -1 : 1;  // a mirror turns the other way
  auto keys = keysOf(element, frameCount);
  for (auto& [frame, pose, ease] : keys) {
    // Subtracting the mapped origin leaves out the shift, since a key holds an offset: under a
    // scale of 2 and a shift of 100, 10 becomes 20 and not 120.
    pose.moveTo(toClip * pose.position() - toClip * Point{});
    for (double* angle : {&pose.rotation, &pose.skewX, &pose.skewY}) *angle *= turn;
  }
  return keys;
}

// All of a clip that its keys ever bring into `sight`.
rt::Rect sightAlong(const std::vector<rt::Keyframe>& keys, const rt::Rect& sight) {
  rt::Rect seen;
  // Carries the sight back into the clip's own coordinates on each frame. keys must not be empty;
  // a pose without an inverse, such as a scale of 0, shows nothing and is skipped.
  for (int frame = keys.front().frame; frame <= keys.back().frame; ++frame) {
    const Matrix pose = rt::poseAt(keys, frame).matrix();
    if (pose.invertible()) seen = seen | pose.inverse() * sight;
  }
  return seen;
}

json fieldToJson(const Element& element, const Matrix& toClip) {
  const std::string fill = element.text("fill");
  if (fill.size() != 7 || fill.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    element.fail("a field wants fill=\"#rrggbb\"");
  }
  const std::string anchor = element.text("text-anchor");
  // The text grows with the clip's coordinates: size 20 under a scale of 2 is written as 40. The
  // check above leaves six hex digits for stoul, so #ff8000 gives 16744448.
  return {{"size", element.numbers("font-size", 1)[0] * std::hypot(toClip.a, toClip.b)},
          {"rgb", std::stoul(fill.substr(1), nullptr, 16)},
          {"anchor", anchor == "middle" ? 0.5
                     : anchor == "end"  ? 1.0
                                        : 0.0},
          {"text", element.node.child_value()}};
}

void describeClip(const Element& element, const Matrix& toClip, json& clip) {
  if (element.has("data-symbol")) clip["id"] = element.text("data-symbol");
  if (element.has("data-loop")) clip["loops"] = true;
  if (element.has("data-inert")) clip["inert"] = true;
  if (element.has("data-field")) clip["field"] = fieldToJson(element, toClip);
  if (const int frames = frameCountOf(element); frames != 0) clip["frames"] = frames;
  for (const std::string& label : split(element.text("data-labels"))) {
    const size_t equals = label.find('=');
    // open=5 gives the label open on frame 5. Without an equals sign npos + 1 is 0, so the whole
    // text is both name and frame.
    clip["labels"][label.substr(0, equals)] = parseFrame(element, label.substr(equals + 1), frameCountOf(element));
  }
  for (const rt::Rect& shape : rectsOf(element, "data-hit")) clip["hit"].push_back(toJson(toClip * shape));
  for (const rt::Rect& window : rectsOf(element, "data-window")) clip["window"] = toJson(toClip * window);
}

}  // namespace

// What an element inherits from those around it.
struct Compiler::Context {
  Matrix toClip;  // from the coordinates of the element's parent
  std::vector<Wrapper> wrappers;
  int frameCount = 0;  // of the nearest timeline
  double density = 2;
  std::optional<rt::Rect> sight = rt::kStageArea;  // the part of the clip that can ever be seen, if known
  int stillFrame = 0;                              // inside a still: the frame that it shows
  std::vector<std::string> kept;                   // inside a still: the names that stay clips
  int depth = 0;

  void moveOriginTo(Point origin) {
    // Everything held in the clip's coordinates shifts together; with origin 30, 40 the point
    // there becomes 0, 0. Leaving out one of the three would part wrappers or sight from the
    // drawing.
    const Matrix shift = Matrix::translation(origin * -1);
    toClip = shift * toClip;
    for (Wrapper& wrapper : wrappers) wrapper.toClip = shift * wrapper.toClip;
    if (sight) sight = shift * *sight;
  }
};

// A clip in the making. Plain drawing gathers in one picture until a child clip comes between.
class Compiler::Node {
 public:
  explicit Node(Pictures& pictures) : pictures_(pictures) {}

  json clip = json::object();

  void draw(const Element& element, const Context& context) {
    // A picture has one density, so a change starts a new picture.
    if (recipe_.density != context.density) endRun();
    if (run_.empty()) {
      recipe_ = {.density = context.density, .sight = context.sight};
      runStart_ = element;
    }
    run_.add(element, context.toClip, context.wrappers);
  }

  void add(json child) {
    // What was drawn so far comes before the child, so its picture must go into the list first.
    endRun();
    // A child that only says on which frames one picture stands needs no clip around that picture.
    if (child.size() == 2 && child.contains("on") && child.value("children", json()).size() == 1 &&
        child["children"][0].size() == 1 && child["children"][0].contains("picture")) {
      child = {{"on", child["on"]}, {"picture", child["children"][0]["picture"]}};
    }
    clip["children"].push_back(std::move(child));
  }

  json finish() {
    endRun();
    return std::move(clip);
  }

 private:
  void endRun() {
    if (run_.empty()) return;
    recipe_.svg = std::exchange(run_, {}).finish();
    clip["children"].push_back({{"picture", pictures_.request(recipe_, runStart_)}});
  }

  Pictures& pictures_;
  Run run_;
  PictureRecipe recipe_;
  Element runStart_;
};

Compiler::Compiler(const std::vector<const SourceFile*>& own, const std::vector<const SourceFile*>& shared,
                   Pictures& pictures)
    : pictures_(pictures) {
  // Shared symbols can be placed but are not roots, so an unused one does not reach the library.
  for (const SourceFile* file : shared) indexSymbols(*file, false);
  for (const SourceFile* file : own) indexSymbols(*file, true);
  for (const SourceFile* file : own) {
    // A symbol that the folder's own files place is written where it is placed and needs no root
    // entry.
    for (const auto& place : file->document.select_nodes("//@data-place")) roots_.erase(place.attribute().value());
  }
}

void Compiler::indexSymbols(const SourceFile& file, bool own) {
  for (const Element& element : file.root().children()) {
    if (!element.has("data-symbol")) continue;
    const std::string id = element.text("data-symbol");
    if (!symbols_.emplace(id, element).second) element.fail("the symbol id " + id + " is taken");
    if (own) roots_.insert(id);
  }
}

Element Compiler::symbolNamed(const Element& where, const char* attribute) const {
  const auto found = symbols_.find(where.text(attribute));
  if (found == symbols_.end()) where.fail("there is no symbol " + where.text(attribute));
  return found->second;
}

json Compiler::compile() {
  Node root(pictures_);
  for (const std::string& id : roots_) addClip(symbols_.at(id), {}, root);
  return root.finish();
}

void Compiler::visit(const Element& element, const Context& context, Node& parent) {
  if (element.node.name() == std::string_view("defs")) return;
  if (isPlain(element)) return parent.draw(element, context);
  // Comes before the data-far test: elements with data-far are drawn only while stillFrame is set,
  // and visitInStill in turn drops those with data-near.
  if (context.stillFrame != 0) return visitInStill(element, context, parent);
  if (element.has("data-far")) return;
  if (isClip(element)) return addClip(element, context, parent);
  visitContent(element, context, parent);
}

// Adds what the element holds to `node`, which is the element's own clip if it has one.
void Compiler::visitContent(const Element& element, Context context, Node& node) {
  // Depth grows with each nested call, so a symbol that places itself ends here and not in endless
  // recursion.
  if (++context.depth > kDeepestNesting) element.fail("a symbol holds itself");
  if (element.has("data-density")) context.density = std::max(1.0, std::round(element.numbers("data-density", 1)[0]));
  const Matrix own = context.toClip * element.transform();
  if (context.stillFrame == 0) describeClip(element, own, node.clip);
  // The text went into the clip's field entry and is not drawn into a picture as well.
  if (element.has("data-field")) return;
  if (!isGroup(element)) return node.draw(element, context);

  context.toClip = own;
  if (paintsItsChildren(element)) context.wrappers.push_back({element, own});
  const Element timeline = element.has("data-place") ? symbolNamed(element, "data-place") : element;
  if (const int frames = frameCountOf(timeline); frames != 0) {
    // A still shows the symbol that it names on the frame asked for, and the timelines inside on their first.
    if (context.stillFrame != 0 && context.frameCount != 0) context.stillFrame = 1;
    context.frameCount = frames;
  }
  if (context.stillFrame != 0 && element.has("data-window")) {
    // Inside a still there is no clip to carry the window, so it becomes a wrapper around the
    // drawing.
    context.wrappers.push_back({.toClip = own, .window = rectsOf(element, "data-window").at(0)});
  }
  // The children list gets them in this order: backdrop, placed symbol, stills, own children.
  if (element.has("data-backdrop")) addBackdrop(element, node);
  if (element.has("data-place")) visitContent(timeline, context, node);
  if (element.has("data-still")) addStills(element, context, node);
  for (const Element& child : element.children()) visit(child, context, node);
}

void Compiler::addClip(const Element& element, const Context& context, Node& parent) {
  Node node(pictures_);
  const Point origin = context.toClip * pivotOf(element);
  if (origin != Point{}) node.clip["origin"] = {origin.x, origin.y};
  if (element.has("data-name")) node.clip["name"] = element.text("data-name");
  Context inner = context;
  inner.moveOriginTo(origin);
  const bool inStill = context.stillFrame != 0;
  // A kept clip with a timeline of its own leaves the still here, so its frames and the keys
  // inside it are written out in full.
  if (inStill && (frameCountOf(element) != 0 || element.has("data-place"))) inner.stillFrame = 0;
  // visitInStill has already worked the pose into toClip, so the keys must not apply twice.
  const auto keys = inStill ? std::vector<rt::Keyframe>() : keysInClip(element, context.frameCount, context.toClip);
  for (const auto& [frame, pose, ease] : keys) {
    node.clip["keys"].push_back(
        {frame, ease, pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.skewX, pose.skewY, pose.alpha});
  }
  if (element.has("data-name") && (origin != Point{} || !keys.empty()))
    inner.sight.reset();  // code may move it anywhere
  if (inner.sight && !keys.empty()) inner.sight = sightAlong(keys, *inner.sight);
  visitContent(element, inner, node);
  json clip = node.finish();
  if (inStill || !element.has("data-on")) return parent.add(std::move(clip));
  // Each range gets a full copy of the clip; two ranges make two children.
  for (const auto [first, last] : parseRanges(element, element.text("data-on"), context.frameCount)) {
    clip["on"] = {first, last};
    parent.add(clip);
  }
}

// Draws the element as it stands on the still's frame.
void Compiler::visitInStill(const Element& element, const Context& context, Node& parent) {
  if (hasAny(element, {"data-near", "data-backdrop", "data-field"})) return;
  if (element.has("data-on") &&
      std::ranges::none_of(parseRanges(element, element.text("data-on"), context.frameCount),
                           [&](rt::FrameRange range) { return range.contains(context.stillFrame); })) {
    return;
  }
  Context posed = context;
  if (const auto keys = keysOf(element, context.frameCount); !keys.empty()) {
    const rt::Pose pose = rt::poseAt(keys, context.stillFrame);
    if (pose.alpha <= 0 || !pose.matrix().invertible()) return;
    const Point pivot = pivotOf(element);
    // Poses turn and scale about the pivot: with pivot 50, 50 and scale 2, the point 60, 50 moves
    // to 10, 0, then 20, 0, and lands on 70, 50.
    posed.toClip = context.toClip * Matrix::translation(pivot) * pose.matrix() * Matrix::translation(pivot * -1);
    if (pose.alpha < 1) posed.wrappers.push_back({.toClip = posed.toClip, .alpha = pose.alpha});
  }
  if (std::ranges::count(context.kept, element.text("data-name")) != 0) return addClip(element, posed, parent);
  visitContent(element, posed, parent);
}

void Compiler::addStills(const Element& element, const Context& context, Node& node) {
  const Element source = symbolNamed(element, "data-still");
  Context still = context;
  // With no timeline around it, the source's own timeline takes the frame asked for, and the ones
  // inside it fall to frame 1.
  still.frameCount = 0;
  still.kept = split(element.text("data-keep"));
  if (!element.has("data-looks")) element.fail("data-still wants data-looks");
  for (const std::string& look : split(element.text("data-looks"), " \n\t")) {
    // In 2:7 the frames before the colon are this timeline's and 7 is the source's. A look of just
    // 3 serves as both.
    const size_t colon = look.find(':');
    still.stillFrame = parseFrame(element, look.substr(colon + 1), frameCountOf(source));
    Node picture(pictures_);
    visitContent(source, still, picture);
    json clip = picture.finish();
    for (const auto [first, last] : parseRanges(element, look.substr(0, colon), context.frameCount)) {
      // Inside another still the choice is made now: a range that misses its frame is dropped, and
      // the others need no "on".
      if (context.stillFrame != 0 && !rt::FrameRange{first, last}.contains(context.stillFrame)) continue;
      if (context.stillFrame == 0) clip["on"] = {first, last};
      node.add(clip);
    }
  }
}

void Compiler::addBackdrop(const Element& element, Node& node) {
  constexpr Point kRoomCentre{440, 240};
  const auto numbers = element.numbers("data-backdrop", 3);
  // A zoom below 1 would leave part of the stage uncovered, and would turn round the limits of
  // clamp below, which needs the low one first.
  const double zoom = std::max(1.0, numbers[2]);
  // Brings the wanted point to the room's centre as far as the zoomed room still covers the stage.
  // On a stage 800 wide with zoom 2, x 300 gives 440 - 600 = -160, while x 100 gives 240 and is
  // held to 0.
  const Point shift{std::clamp(kRoomCentre.x - numbers[0] * zoom, rt::kStageArea.width * (1 - zoom), 0.0),
                    std::clamp(kRoomCentre.y - numbers[1] * zoom, rt::kStageArea.height * (1 - zoom), 0.0)};
  Run run;
  run.add(element.referenced("room"), Matrix::translation(shift) * Matrix::scaling(zoom, zoom), {});
  const PictureRecipe recipe{.svg = run.finish(), .density = kBackdropDensity, .backdrop = true};
  node.add({{"picture", pictures_.request(recipe, element)}});
}

void describePictures(json& node, const Pictures& pictures) {
  if (node.contains("picture")) {
    // The entry holds what request returned until it is replaced here, so a library goes through
    // this once. A null description removes the picture but keeps its clip.
    node["picture"] = pictures.describe(node["picture"]);
    if (node["picture"].is_null()) node.erase("picture");
  }
  if (!node.contains("children")) return;
  for (json& child : node["children"]) describePictures(child, pictures);
}

}  // namespace bake
