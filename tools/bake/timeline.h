#pragma once

// Reads the attributes that say when and how an element is shown.

#include "bake/sources.h"
#include "runtime/library.h"

namespace bake {

// "3", "2-24", "10-" or a list of these, on a timeline of `frameCount` frames.
std::vector<rt::FrameRange> parseRanges(const Element& where, const std::string& text, int frameCount);
int parseFrame(const Element& where, const std::string& text, int frameCount);
// `data-keys`, with moves measured in the coordinates of the element's parent.
std::vector<rt::Keyframe> keysOf(const Element& element, int frameCount);
// `data-hit` or `data-window`: "X Y WIDTH HEIGHT; ...".
std::vector<rt::Rect> rectsOf(const Element& element, const char* attribute);
// `data-frames`; 1 for a symbol that names none, 0 for an element with no timeline of its own.
int frameCountOf(const Element& element);

}  // namespace bake
