#pragma once

#include "runtime/display_list.h"

namespace platform {

class ImageCache;

// Pixels as 0x00RRGGBB. The stage is stretched to fill it.
struct Canvas {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;

  bool operator==(const Canvas&) const = default;
};

// Draws a display tree on the CPU, touching only what has changed since the last time.
class Painter {
 public:
  explicit Painter(const std::filesystem::path& assets);
  ~Painter();

  // Returns the areas redrawn, in pixels. The canvas must still hold the last picture, or be another one.
  std::vector<rt::Rect> paint(const rt::Clip& root, const Canvas& canvas);
  // Makes the next `paint` draw everything.
  void forgetCanvas() { canvas_.pixels = nullptr; }

 private:
  struct Painted {
    rt::Drawing drawing;
    rt::Rect area;  // in pixels
  };

  std::vector<rt::Rect> changesSince(const std::vector<Painted>& before) const;

  std::unique_ptr<ImageCache> images_;
  Canvas canvas_;
  std::vector<Painted> painted_;
};

}  // namespace platform
