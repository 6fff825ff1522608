/*
 * Builds one SVG text from elements of several files. `add` leaves wrapper groups open so that the
 * next element can share them, and `finish`, called once after the last `add`, closes them and
 * puts the definitions in front. `idOf` collects those definitions as attributes that refer to
 * them are written.
 */
#include "bake/run.h"

namespace bake {
namespace {

std::string escaped(std::string_view text) {
  std::string out;
  for (const char letter : text) {
    const bool special = letter == '&' || letter == '<' || letter == '"';
    out += special ? "&#" + std::to_string(letter) + ";" : std::string(1, letter);
  }
  return out;
}

// Rounded, so that sums taken in another order give the same text.
std::string written(double number) { return std::to_string(std::round(number * 1e5) / 1e5 + 0.0); }

}  // namespace

void Run::add(const Element& element, const rt::Matrix& toClip, const std::vector<Wrapper>& wrappers) {
  // With A and B open and A and C wanted, B is closed, C is opened and A carries on.
  keepOpen(std::ranges::mismatch(open_, wrappers).in1 - open_.begin());
  while (open_.size() < wrappers.size()) {
    const Wrapper& wrapper = wrappers[open_.size()];
    openGroup(wrapper.toClip);
    if (wrapper.alpha < 1) body_ += " opacity=\"" + written(wrapper.alpha) + '"';
    if (const auto& window = wrapper.window) {
      // `body_` only grows, so its length makes an id that no earlier window has.
      const std::string id = "window" + std::to_string(body_.size());
      body_ += " clip-path=\"url(#" + id + ")\"><clipPath id=\"" + id + "\"><rect x=\"" + written(window->x) +
               "\" y=\"" + written(window->y) + "\" width=\"" + written(window->width) + "\" height=\"" +
               written(window->height) + "\"/></clipPath";
    }
    // This first closes the tag left open above, be it the group's or `</clipPath`. The wrapper's
    // own attributes go on a second, inner group, where its opacity or clip cannot clash with
    // those of the outer one.
    body_ += "><g";
    writeAttributes(wrapper.element, false, body_);
    body_ += '>';
    open_.push_back(wrapper);
  }
  openGroup(toClip);
  body_ += '>';
  writeElement(element, {}, body_);
  body_ += "</g>";
}

std::string Run::finish() {
  keepOpen(0);
  std::string defs;
  for (size_t next = 0; next < referenced_.size(); ++next) {
    const Element element = referenced_[next];  // writing it may lengthen the list
    writeElement(element, idOf(element), defs);
  }
  return "<defs>" + defs + "</defs>" + body_;
}

void Run::keepOpen(size_t count) {
  for (; open_.size() > count; open_.pop_back()) body_ += "</g></g>";
}

void Run::openGroup(const rt::Matrix& toClip) {
  // Groups nest, so only the step from the enclosing group is written: inside a shift of 100, a
  // shift of 130 becomes 30.
  const rt::Matrix own = open_.empty() ? toClip : open_.back().toClip.inverse() * toClip;
  body_ += "<g transform=\"matrix(";
  for (const double part : {own.a, own.b, own.c, own.d, own.tx, own.ty}) body_ += written(part) + ' ';
  body_ += ")\"";
}

void Run::writeAttributes(const Element& element, bool withTransform, std::string& out) {
  for (const auto attribute : element.node.attributes()) {
    const std::string name = attribute.name();
    // Ids and line notes would make equal drawings differ in text, and so in name.
    if (name == "id" || name == "_line" || name.starts_with("data-")) continue;
    if (name == "transform" && !withTransform) continue;
    std::string value = attribute.value();
    if (name == "href" && value.starts_with('#')) {
      value = '#' + idOf(element.referenced(value.substr(1)));
    } else if (value.starts_with("url(#")) {
      // In "url(#glow)" the bracket is at 9, so 4 letters are taken from 5 on.
      value = "url(#" + idOf(element.referenced(value.substr(5, value.find(')') - 5))) + ')';
    }
    out += ' ' + name + "=\"" + escaped(value) + '"';
  }
}

void Run::writeElement(const Element& element, const std::string& id, std::string& out) {
  out += std::string("<") + element.node.name();
  if (!id.empty()) out += " id=\"" + id + '"';
  writeAttributes(element, true, out);
  out += '>';
  for (const auto child : element.node.children()) {
    if (child.type() == pugi::node_element) writeElement({element.file, child}, {}, out);
    if (child.type() == pugi::node_pcdata) out += escaped(child.value());
  }
  out += std::string("</") + element.node.name() + '>';
}

std::string Run::idOf(const Element& element) {
  const size_t index = std::ranges::find(referenced_, element) - referenced_.begin();
  if (index == referenced_.size()) referenced_.push_back(element);
  return "i" + std::to_string(index);
}

}  // namespace bake
