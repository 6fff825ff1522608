#pragma once

#include <pixman.h>

#include <unordered_map>

#include "runtime/display_list.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace platform {

struct ImageDeleter {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using ImagePtr = std::unique_ptr<pixman_image_t, ImageDeleter>;

struct Image {
  ImagePtr pixels;
  rt::Rect bounds;          // in the coordinates of its clip
  bool screenSized = true;  // an unscaled clip shows it pixel for pixel
  std::uint64_t lastUse = 0;
};

// Pictures and lines of text, decoded at the size at which the screen shows them, so that drawing one is
// mostly a plain copy. Those longest unused go when the cache is over its budget.
class ImageCache {
 public:
  explicit ImageCache(std::filesystem::path fontFile);
  ~ImageCache();

  // Drops all images. `scale` is in pixels a stage unit.
  void reset(rt::Point scale, size_t budgetBytes);
  // Has all of these ready for `imageOf`, decoding on several cores.
  void prepare(const rt::DisplayList& drawings);
  const Image& imageOf(const rt::Drawing& drawing) const;

 private:
  Image renderText(const rt::Drawing& drawing);
  void evict();

  std::filesystem::path fontFile_;
  _TTF_Font* font_ = nullptr;
  std::unordered_map<std::string, Image> images_;
  rt::Point scale_{1, 1};
  size_t budgetBytes_ = 0;
  std::uint64_t turn_ = 0;
};

}  // namespace platform
