#pragma once

#include <optional>

#include "bake/sources.h"

namespace bake {

// A group whose fill, filter, opacity and the like reach the drawing inside it.
struct Wrapper {
  Element element;
  rt::Matrix toClip;
  double alpha = 1;
  std::optional<rt::Rect> window;

  bool operator==(const Wrapper&) const = default;
};

// Gathers a run of plain drawing, from any number of files, into SVG that stands alone. Ids are renumbered,
// so the same drawing always gives the same text.
class Run {
 public:
  // `toClip` maps the coordinates of the element's parent to those of the clip.
  void add(const Element& element, const rt::Matrix& toClip, const std::vector<Wrapper>& wrappers);
  bool empty() const { return body_.empty(); }
  // The content of an <svg> element.
  std::string finish();

 private:
  void keepOpen(size_t count);
  void openGroup(const rt::Matrix& toClip);
  void writeAttributes(const Element& element, bool withTransform, std::string& out);
  void writeElement(const Element& element, const std::string& id, std::string& out);
  std::string idOf(const Element& element);

  std::string body_;
  std::vector<Wrapper> open_;
  std::vector<Element> referenced_;
};

}  // namespace bake
