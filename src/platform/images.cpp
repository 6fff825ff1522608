/*
 * Turns pictures and lines of text into pixman images at screen size and keeps them by key between
 * frames. A caller first sets the scale and budget with reset, then passes each display list to
 * prepare, and after that reads the images through imageOf. Pictures are decoded on threads of
 * their own, while text is set on the calling thread because all of it shares one font. Each
 * prepare is a turn; images are stamped with the turn that last used them, and eviction goes by
 * that stamp.
 */
#include "platform/images.h"

#include <SDL_ttf.h>
#include <malloc.h>
#include <webp/decode.h>

#include <future>

namespace platform {
namespace {

constexpr double kOrdinaryDensity = 2;  // a denser picture is one that code enlarges

// The text comes last in its key, so spaces within it cannot be confused with those between the
// numbers. The scale is not part of any key, which is why reset must drop every image.
std::string keyOf(const rt::Drawing& drawing) {
  if (drawing.symbol->picture) return drawing.symbol->picture->stem();
  const rt::TextStyle& style = *drawing.symbol->field;
  return std::to_string(style.size) + ' ' + std::to_string(style.rgb) + ' ' + std::to_string(style.anchor) + ' ' +
         drawing.text;
}

size_t bytesOf(const Image& image) {
  return static_cast<size_t>(pixman_image_get_stride(image.pixels.get())) * pixman_image_get_height(image.pixels.get());
}

Image decode(const rt::Picture& picture, rt::Point scale) {
  // A density of 2 or less gives a detail of 1, exactly the screen's size. A density of 4 gives 2,
  // so twice the pixels each way are kept for enlarging.
  const double detail = std::max(1.0, picture.density() / kOrdinaryDensity);
  const int width = std::max(1, static_cast<int>(std::lround(picture.bounds().width * scale.x * detail)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.bounds().height * scale.y * detail)));
  const auto format = picture.opaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
  // The pixels start out uninitialised, so the bands together must fill every row.
  Image image{.pixels = ImagePtr(pixman_image_create_bits_no_clear(format, width, height, nullptr, 0)),
              .bounds = picture.bounds(),
              .screenSized = detail == 1};
  if (!image.pixels) throw std::runtime_error("cannot decode " + picture.file(0));

  // Each band fills its share of the rows, in proportion to its own.
  std::vector<std::string> bands;
  std::vector<int> sourceRows{0};
  for (int band = 0; band < picture.bands(); ++band) {
    bands.push_back(rt::readFile(picture.file(band)));
    int bandWidth = 0;
    int bandHeight = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(bands.back().data()), bands.back().size(), &bandWidth,
                     &bandHeight)) {
      throw std::runtime_error("cannot decode " + picture.file(band));
    }
    sourceRows.push_back(sourceRows.back() + bandHeight);
  }
  // Both neighbours of a border round it by this one formula, so bands leave no gap and do not
  // overlap. With a height of 100 and bands of 300 and 100 source rows, sourceRows is 0, 300, 400
  // and the border falls at 100 * 300 / 400 = 75.
  const auto rowOf = [&](int band) {
    return static_cast<int>(std::lround(1.0 * height * sourceRows[band] / sourceRows.back()));
  };
  const int stride = pixman_image_get_stride(image.pixels.get());
  auto* const pixels = reinterpret_cast<uint8_t*>(pixman_image_get_data(image.pixels.get()));
  const auto decodeBand = [&](int band) {
    const int top = rowOf(band);
    const int rows = rowOf(band + 1) - top;
    // A very thin band can round to no rows at all and then has nothing to write.
    if (rows == 0) return;
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) throw std::runtime_error("cannot decode " + picture.file(band));
    config.options.use_scaling = 1;
    config.options.scaled_width = width;
    config.options.scaled_height = rows;
    // This mode writes colours already multiplied by alpha, as pixman expects them.
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {pixels + static_cast<ptrdiff_t>(top) * stride, stride,
                            static_cast<size_t>(stride) * static_cast<size_t>(rows)};
    const std::string& bytes = bands[static_cast<size_t>(band)];
    if (WebPDecode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &config) != VP8_STATUS_OK) {
      throw std::runtime_error("cannot decode " + picture.file(band));
    }
  };
  std::vector<std::future<void>> others;
  // If any band throws, the futures' destructors still wait for their threads. As others is
  // declared after image and bands, which the threads use, it is destroyed before them.
  for (int band = 1; band < picture.bands(); ++band) others.push_back(std::async(std::launch::async, decodeBand, band));
  decodeBand(0);
  for (auto& other : others) other.get();
  return image;
}

}  // namespace

ImageCache::ImageCache(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {
#ifdef __GLIBC__
  // Large blocks get pages of their own, or each decoding thread's heap would hoard what the cache frees.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // The size given here does not matter, since renderText sets its own before each line.
  if (TTF_Init() == 0) font_ = TTF_OpenFont(fontFile_.c_str(), 16);
  if (!font_) throw std::runtime_error("cannot read " + fontFile_.string());
}

ImageCache::~ImageCache() {
  TTF_CloseFont(font_);
  TTF_Quit();
}

void ImageCache::reset(rt::Point scale, size_t budgetBytes) {
  images_.clear();
  scale_ = scale;
  budgetBytes_ = budgetBytes;
}

void ImageCache::prepare(const rt::DisplayList& drawings) {
  ++turn_;
  std::map<std::string, std::future<Image>> decoding;
  for (const rt::Drawing& drawing : drawings) {
    const std::string key = keyOf(drawing);
    if (const auto found = images_.find(key); found != images_.end()) {
      found->second.lastUse = turn_;
    } else if (!drawing.symbol->picture) {
      (images_[key] = renderText(drawing)).lastUse = turn_;
    } else if (!decoding.contains(key)) {
      // The check above keeps a picture that is drawn twice in one list from being decoded twice.
      decoding[key] = std::async(std::launch::async, decode, std::cref(*drawing.symbol->picture), scale_);
    }
  }
  // The right side is evaluated first, so a decode that throws leaves no empty entry under its
  // key.
  for (auto& [key, image] : decoding) (images_[key] = image.get()).lastUse = turn_;
  evict();
}

// Throws for a drawing that was not prepared. The reference holds until a later prepare evicts the
// image or reset drops it.
const Image& ImageCache::imageOf(const rt::Drawing& drawing) const { return images_.at(keyOf(drawing)); }

Image ImageCache::renderText(const rt::Drawing& drawing) {
  const rt::TextStyle& style = *drawing.symbol->field;
  const int size = std::max(1, static_cast<int>(std::lround(style.size * scale_.y)));
  TTF_SetFontSize(font_, size);
  const auto channel = [&](int shift) { return static_cast<Uint8>(style.rgb >> shift); };
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
      TTF_RenderUTF8_Blended(font_, drawing.text.c_str(), {channel(16), channel(8), channel(0), 255}), SDL_FreeSurface);
  if (!line) throw std::runtime_error(std::string("cannot set text: ") + SDL_GetError());
  const double width = line->w / scale_.y;
  Image image{.pixels = ImagePtr(pixman_image_create_bits(PIXMAN_a8r8g8b8, line->w, line->h, nullptr, 0)),
              .bounds = {-style.anchor * width, -TTF_FontAscent(font_) / scale_.y, width, line->h / scale_.y},
              .screenSized = std::abs(scale_.x - scale_.y) < 0.01};
  // SDL_ttf gives plain colours with separate alpha, and pixman needs them multiplied.
  SDL_PremultiplyAlpha(line->w, line->h, SDL_PIXELFORMAT_ARGB8888, line->pixels, line->pitch, SDL_PIXELFORMAT_ARGB8888,
                       pixman_image_get_data(image.pixels.get()), pixman_image_get_stride(image.pixels.get()));
  return image;
}

void ImageCache::evict() {
  size_t bytes = 0;
  for (const auto& [key, image] : images_) bytes += bytesOf(image);
  while (bytes > budgetBytes_) {
    const auto oldest = std::ranges::min_element(images_, {}, [](const auto& entry) { return entry.second.lastUse; });
    // If even the oldest image belongs to this turn, all that are left do, and imageOf is about to
    // need them. The cache then stays over its budget.
    if (oldest->second.lastUse == turn_) return;
    bytes -= bytesOf(oldest->second);
    images_.erase(oldest);
  }
}

}  // namespace platform
