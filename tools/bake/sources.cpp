/*
 * Loads SVG files, prepares them for baking and answers questions about their elements. `load`
 * parses a file, notes line numbers, writes out repeats and faces, indexes the ids and then loads
 * the includes. That order matters: copies inherit the line noted on their model, and ids are only
 * final once the repeats are written out. `Element::referenced` later searches the ids of a file
 * and its includes, and `fail` reports an error at the noted line.
 */
#include "bake/sources.h"

#include <charconv>
#include <set>

#include "runtime/picture.h"

namespace bake {
namespace {

// A `data-` attribute that is not in this list makes loading fail, so a new one has to be added
// here.
const std::set<std::string_view> kAttributes{"data-backdrop", "data-density", "data-faces", "data-far",    "data-field",
                                             "data-frames",   "data-hit",     "data-inert", "data-keep",   "data-keys",
                                             "data-labels",   "data-looks",   "data-loop",  "data-name",   "data-near",
                                             "data-on",       "data-pivot",   "data-place", "data-repeat", "data-step",
                                             "data-still",    "data-symbol",  "data-window"};

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

int lineAt(const std::string& text, std::ptrdiff_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Copies do not know where they stand in the file, so every element is told its line first.
void checkAndNoteLines(const Element& element, const std::string& text) {
  // Comes before the checks, because `fail` reads the line from this attribute.
  setAttribute(element.node, "_line", std::to_string(lineAt(text, element.node.offset_debug())));
  if (element.node.name() == std::string_view("feDropShadow")) element.fail("feDropShadow is not rendered");
  for (const auto attribute : element.node.attributes()) {
    const std::string name = attribute.name();
    if (name.starts_with("data-") && !kAttributes.contains(name)) element.fail("unknown attribute " + name);
  }
  for (const Element& child : element.children()) checkAndNoteLines(child, text);
}

void fillInNumber(pugi::xml_node node, const std::string& number) {
  // With number 3 the id "lamp{n}" becomes "lamp3". Outer repeats are written out first and fill
  // the whole subtree, so a `{n}` inside a nested repeat takes the outer number.
  const auto filled = [&](const char* text) { return replaced(text, "{n}", number); };
  if (node.type() == pugi::node_pcdata) node.set_value(filled(node.value()).c_str());
  for (auto attribute : node.attributes()) attribute.set_value(filled(attribute.value()).c_str());
  for (const auto child : node.children()) fillInNumber(child, number);
}

void writeOutRepeat(const Element& element) {
  const auto ends = split(element.text("data-repeat"), "-");
  if (ends.size() != 2) element.fail("data-repeat wants FIRST-LAST");
  const int first = static_cast<int>(parseNumber(element, ends[0]));
  const int last = static_cast<int>(parseNumber(element, ends[1]));
  // Both ends count; if the first is larger than the last, no copy is made and the element simply
  // disappears.
  for (int number = first; number <= last; ++number) {
    auto copy = element.node.parent().insert_copy_before(element.node, element.node);
    copy.remove_attribute("data-repeat");
    copy.remove_attribute("data-step");
    fillInNumber(copy, std::to_string(number));
    if (!element.has("data-step")) continue;
    // For a repeat of 1-3 with a step of "10 0" the copies are shifted by 0, 10 and 20. The shift
    // stands before the copy's own transform, so it is measured in the parent's coordinates,
    // whatever the copy's scale or rotation.
    const auto step = element.numbers("data-step", 2);
    setAttribute(copy, "transform",
                 "translate(" + std::to_string(step[0] * (number - first)) + " " +
                     std::to_string(step[1] * (number - first)) + ") " + copy.attribute("transform").value());
  }
  // From here on the element's node is gone. The caller loops over a list made beforehand and
  // fetches the children anew afterwards.
  element.node.parent().remove_child(element.node);
}

void writeOutShorthands(const Element& element) {
  for (const Element& child : element.children()) {
    if (child.has("data-repeat")) writeOutRepeat(child);
  }
  const auto children = element.children();
  if (element.has("data-faces")) {
    int frame = 0;
    // Three faces get `data-on` 1, 2 and 3, and their parent 3 frames. Repeats are written out by
    // now, so each copy counts as a face.
    for (const Element& face : children) setAttribute(face.node, "data-on", std::to_string(++frame));
    setAttribute(element.node, "data-frames", std::to_string(frame));
  }
  for (const Element& child : children) writeOutShorthands(child);
}

void indexIds(const Element& element, SourceFile& file) {
  if (element.has("id") && !file.ids.emplace(element.text("id"), element.node).second) {
    element.fail("the id " + element.text("id") + " is taken");
  }
  for (const Element& child : element.children()) indexIds(child, file);
}

rt::Matrix transformStep(const Element& element, const std::string& kind, const std::vector<double>& v) {
  using rt::Matrix;
  const size_t count = v.size();
  if (kind == "translate" && (count == 1 || count == 2)) return Matrix::translation({v[0], count == 2 ? v[1] : 0});
  if (kind == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v[0], v.back());
  if (kind == "rotate" && count == 1) return Matrix::rotation(v[0]);
  if (kind == "rotate" && count == 3) {
    // The rightmost matrix acts first: the centre moves to the origin, the turn is made, and the
    // centre moves back.
    return Matrix::translation({v[1], v[2]}) * Matrix::rotation(v[0]) * Matrix::translation({-v[1], -v[2]});
  }
  if (kind == "skewX" && count == 1) return Matrix::skewing(v[0], 0);
  if (kind == "skewY" && count == 1) return Matrix::skewing(0, v[0]);
  if (kind == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  element.fail("cannot read the transform " + kind);
}

// A minus sign begins a new number, as in "10-4".
std::vector<double> parseNumbers(const Element& where, std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& word : split(replaced(std::string(text), "-", " -")))
    numbers.push_back(parseNumber(where, word));
  return numbers;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  // Separators in a row count as one, so no piece is ever empty. At the end of the text `end` is
  // `npos`, which `substr` cuts short and which ends the loop.
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so `to` may contain `from`. `parseNumbers` relies
  // on this when it turns "-" into " -", which would otherwise never end. `from` must not be
  // empty.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

double parseNumber(const Element& where, std::string_view text) {
  double number = 0;
  // The whole text has to be the number: "4px" stops short of the end and fails, and so does an
  // empty text.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) where.fail("not a number: " + std::string(text));
  return number;
}

std::vector<double> Element::numbers(const char* attribute, size_t count) const {
  auto values = parseNumbers(*this, text(attribute));
  if (values.size() != count) fail(std::string(attribute) + " wants " + std::to_string(count) + " numbers");
  return values;
}

rt::Matrix Element::transform() const {
  rt::Matrix matrix;
  // "translate(10 4) scale(2)" falls into "translate(10 4" and " scale(2". The matrices are
  // multiplied in the order written, so the last step acts on a point first, as SVG has it.
  for (const std::string& step : split(text("transform"), ")")) {
    const size_t open = step.find('(');
    const auto kind = split(step.substr(0, open));
    if (kind.empty()) continue;
    matrix = matrix * transformStep(*this, kind[0], parseNumbers(*this, step.substr(open + 1)));
  }
  return matrix;
}

std::vector<Element> Element::children() const {
  std::vector<Element> elements;
  for (const auto child : node.children()) {
    if (child.type() == pugi::node_element) elements.push_back({file, child});
  }
  return elements;
}

Element Element::referenced(const std::string& id) const {
  std::vector<const SourceFile*> scope{file};
  // The element's own file comes first, then its includes, then theirs, so the nearest definition
  // wins. Files already in the list are not added again, which lets files include each other. The
  // result carries the file it was found in, from which its own references are then looked up.
  for (size_t next = 0; next < scope.size(); ++next) {
    const SourceFile* source = scope[next];
    if (const auto found = source->ids.find(id); found != source->ids.end()) return {source, found->second};
    for (const SourceFile* included : source->includes) {
      if (std::ranges::find(scope, included) == scope.end()) scope.push_back(included);
    }
  }
  fail("nothing has the id " + id);
}

void Element::fail(const std::string& message) const {
  throw std::runtime_error(file->path.string() + ":" + text("_line") + ": " + message);
}

const SourceFile& Sources::load(const std::filesystem::path& path) {
  // The normalised path gives one entry to all spellings such as "a/../b.svg" and "b.svg". The
  // entry exists before the includes are loaded, so files that include each other find it instead
  // of recursing for ever.
  const auto [entry, isNew] = files_.try_emplace(path.lexically_normal());
  SourceFile& file = entry->second;
  if (!isNew) return file;
  file.path = entry->first;
  const std::string text = rt::readFile(file.path);
  if (const auto parsed = file.document.load_string(text.c_str()); !parsed) {
    throw std::runtime_error(file.path.string() + ":" + std::to_string(lineAt(text, parsed.offset)) + ": " +
                             parsed.description());
  }
  checkAndNoteLines(file.root(), text);
  writeOutShorthands(file.root());
  indexIds(file.root(), file);
  for (const Element& child : file.root().children()) {
    if (child.node.name() != std::string_view("xi:include")) continue;
    const auto included = file.path.parent_path() / child.text("href");
    // Checked here, so that the failure is reported at the line of the include.
    if (!is_regular_file(included)) child.fail("cannot include " + child.text("href"));
    file.includes.push_back(&load(included));
  }
  return file;
}

}  // namespace bake
