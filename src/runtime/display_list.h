#pragma once

#include "runtime/clip.h"

namespace rt {

struct Circle {
  Point centre;
  double radius = 0;

  bool operator==(const Circle&) const = default;
};

// One picture or line of text to draw. All but `toStage` is in stage coordinates.
struct Drawing {
  const Symbol* symbol = nullptr;  // has a picture or a field
  std::string text;
  Matrix toStage;
  double alpha = 1;
  Rect window = kStageArea;        // nothing is drawn outside it
  std::optional<Circle> porthole;  // nor outside this
  std::optional<Glow> glow;

  bool operator==(const Drawing&) const = default;
};

using DisplayList = std::vector<Drawing>;

// What can be seen of the tree, bottom first. Whatever an opaque picture of the whole stage hides is left out.
DisplayList displayListOf(const Clip& root);

}  // namespace rt
