/*
 * Reads a JSON tree into nested symbols and looks them up by id, frame or path. The `Library` owns
 * the whole tree through its root, and lookups return references and pointers into it, so these
 * are good only while that library lives. `Libraries` keeps each library it has read, under its
 * name.
 */
#include "runtime/library.h"

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using nlohmann::json;

Rect readRect(const json& list) { return {list.at(0), list.at(1), list.at(2), list.at(3)}; }

Keyframe readKey(const json& list) {
  // In the list the ease comes second, between the frame and the eight pose values.
  return {.frame = list.at(0),
          .pose = {list.at(2), list.at(3), list.at(4), list.at(5), list.at(6), list.at(7), list.at(8), list.at(9)},
          .ease = list.at(1)};
}

Symbol readSymbol(const json& node, const std::string& pictureFolder) {
  Symbol symbol;
  // Keys may come in any order; one that is absent leaves the symbol's default, and an unknown one
  // is ignored.
  for (const auto& [key, value] : node.items()) {
    if (key == "id") {
      symbol.id = value;
    } else if (key == "name") {
      symbol.name = value;
    } else if (key == "on") {
      symbol.on = {value.at(0), value.at(1)};
    } else if (key == "origin") {
      symbol.origin = {value.at(0), value.at(1)};
    } else if (key == "keys") {
      for (const json& entry : value) symbol.keys.push_back(readKey(entry));
    } else if (key == "frames") {
      symbol.frameCount = value;
    } else if (key == "labels") {
      for (const auto& [label, frame] : value.items()) symbol.labels[label] = frame;
    } else if (key == "loops") {
      symbol.loops = value;
    } else if (key == "inert") {
      symbol.inert = value;
    } else if (key == "hit") {
      for (const json& entry : value) symbol.hitShapes.push_back(readRect(entry));
    } else if (key == "window") {
      symbol.window = readRect(value);
    } else if (key == "field") {
      symbol.field = {value.at("size"), value.at("rgb"), value.at("anchor"), value.at("text")};
    } else if (key == "picture") {
      // Only `bands` may be left out, and then counts as 1; a missing entry among the others
      // throws.
      symbol.picture.emplace(pictureFolder + value.at("file").get<std::string>(), readRect(value.at("bounds")),
                             value.at("density"), value.at("opaque"), value.value("bands", 1));
    } else if (key == "children") {
      for (const json& child : value) symbol.children.push_back(readSymbol(child, pictureFolder));
    }
  }
  return symbol;
}

void collect(const Symbol& symbol, std::string_view id, std::vector<const Symbol*>& found) {
  // A symbol is listed before its children, so `Library::symbol` returns the first in tree order.
  // The search goes on below a match.
  if (symbol.id == id) found.push_back(&symbol);
  for (const Symbol& child : symbol.children) collect(child, id, found);
}

}  // namespace

int Symbol::numberOf(Frame frame) const {
  // A symbol without a timeline still has frame 1, so go-tos to 1 work on it.
  if (!frame.label) return frame.number >= 1 && frame.number <= std::max(frameCount, 1) ? frame.number : 0;
  const auto found = labels.find(frame.label);
  return found == labels.end() ? 0 : found->second;
}

bool Symbol::holds(std::string_view path, int frame) const {
  const size_t dot = path.find('.');
  return std::ranges::any_of(children, [&](const Symbol& child) {
    if (frame != 0 && !child.on.contains(frame)) return false;
    const int inner = child.frameCount == 0 ? frame : 0;  // a timeline of its own may be on any frame
    if (child.name != path.substr(0, dot)) return child.holds(path, inner);
    // If this child lacks the rest of the path, the search goes on with its next sibling, whereas
    // `Clip::find` stays with the first match.
    return dot == std::string_view::npos || child.holds(path.substr(dot + 1), inner);
  });
}

Library::Library(const std::filesystem::path& file) {
  try {
    root_ = readSymbol(json::parse(readFile(file)), (file.parent_path() / "pictures/").string());
  } catch (const json::exception&) {
    throw std::runtime_error(file.string() + " is not a symbol library");
  }
}

const Symbol& Library::symbol(std::string_view id) const {
  const auto places = placesOf(id);
  if (places.empty()) throw std::runtime_error("the art has no symbol " + std::string(id));
  return *places.front();
}

std::vector<const Symbol*> Library::placesOf(std::string_view id) const {
  std::vector<const Symbol*> found;
  collect(root_, id, found);
  return found;
}

const Library& Libraries::operator[](const std::string& name) {
  // The file is read only if the name is new. Map entries stay where they are, so references
  // returned earlier outlast later loads.
  return loaded_.try_emplace(name, folder_ / (name + ".json")).first->second;
}

}  // namespace rt
