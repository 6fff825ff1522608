#pragma once

#include <filesystem>
#include <string>

#include "runtime/geometry.h"

namespace rt {

// A baked picture. Its pixels are the painter's business; the runtime knows only where it is solid.
class Picture {
 public:
  // `stem` is the file's path without an ending; `bounds` is in whole units of the holding clip.
  Picture(std::string stem, Rect bounds, double density, bool opaque, int bands = 1)
      : stem_(std::move(stem)), bounds_(bounds), density_(density), opaque_(opaque), bands_(bands) {}

  // A tall picture is kept as bands of rows, top first, so that they can be decoded side by side.
  static constexpr int kBandRows = 240;
  static std::string fileOf(const std::string& stem, int band, int bands) {
    return bands == 1 ? stem + ".webp" : stem + "." + std::to_string(band) + ".webp";
  }

  const std::string& stem() const { return stem_; }
  const Rect& bounds() const { return bounds_; }
  double density() const { return density_; }  // pixels a unit
  bool opaque() const { return opaque_; }
  int bands() const { return bands_; }
  std::string file(int band) const { return fileOf(stem_, band, bands_); }

  // Whether the picture is at least half opaque at `point`.
  bool solidAt(Point point) const;

 private:
  std::string stem_;
  Rect bounds_;
  double density_;
  bool opaque_;
  int bands_;
  mutable std::string mask_;  // one bit a unit, row by row; read when first needed
};

// Throws if the file cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace rt
