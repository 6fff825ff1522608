/*
 * Tests whether a point lies on a picture's solid part, reading the mask file at the first test
 * that needs it.
 */
#include "runtime/picture.h"

#include <fstream>
#include <sstream>

namespace rt {

bool Picture::solidAt(Point point) const {
  if (!bounds_.contains(point)) return false;
  if (opaque_) return true;
  if (mask_.empty()) mask_ = readFile(stem_ + ".mask");
  // Width 10, with a point 3.5 across and 2.2 down: 2 * 10 + 3.5 gives bit 23, byte 2, bit 7.
  const auto bit = static_cast<size_t>(std::floor(point.y - bounds_.y) * bounds_.width + point.x - bounds_.x);
  return bit / 8 < mask_.size() && (mask_[bit / 8] >> (bit % 8) & 1) != 0;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace rt
