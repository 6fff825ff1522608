#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "runtime/motion.h"
#include "runtime/picture.h"

namespace rt {

struct FrameRange {
  int first = 1;
  int last = std::numeric_limits<int>::max();

  bool contains(int frame) const { return frame >= first && frame <= last; }
};

// A frame of a timeline, by its number or by its label.
struct Frame {
  Frame(int frameNumber = 0) : number(frameNumber) {}   // NOLINT(google-explicit-constructor)
  Frame(const char* frameLabel) : label(frameLabel) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return number != 0 || label != nullptr; }
  std::string describe() const { return label ? '"' + std::string(label) + '"' : std::to_string(number); }

  int number = 0;
  const char* label = nullptr;
};

// The text's baseline runs through the clip's origin.
struct TextStyle {
  double size = 16;
  std::uint32_t rgb = 0;
  double anchor = 0;  // the share of the text that lies left of the origin
  std::string initial;
};

// What a clip is made from: a node of the tree that tools/bake writes. See docs/art-format.md.
struct Symbol {
  std::string id;
  std::string name;
  FrameRange on;  // of the nearest timeline above
  Point origin;
  std::vector<Keyframe> keys;  // on the nearest timeline above
  int frameCount = 0;          // 0: no timeline of its own
  std::map<std::string, int, std::less<>> labels;
  bool loops = false;
  bool inert = false;
  std::vector<Rect> hitShapes;
  std::optional<Rect> window;
  std::optional<TextStyle> field;
  std::optional<Picture> picture;
  std::vector<Symbol> children;

  // 0 if the timeline has no such frame.
  int numberOf(Frame frame) const;
  // Whether a clip of this symbol, on `frame` (0: on any), can hold a descendant at `path` ("box.lid").
  bool holds(std::string_view path, int frame) const;
};

// The symbols of one folder of assets.
class Library {
 public:
  // Throws if the file is missing or is no library.
  explicit Library(const std::filesystem::path& file);

  // Throws if there is none.
  const Symbol& symbol(std::string_view id) const;
  // Every place where the symbol stands.
  std::vector<const Symbol*> placesOf(std::string_view id) const;

 private:
  Symbol root_;
};

// The libraries of a folder of baked assets, each read when first asked for.
class Libraries {
 public:
  explicit Libraries(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const Library& operator[](const std::string& name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, Library> loaded_;
};

}  // namespace rt
