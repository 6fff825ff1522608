/*
 * Paints the stage onto a canvas with pixman, redoing just the parts that differ from the picture
 * before. The clip tree becomes a display list; if that equals the last one on the same canvas,
 * nothing is done. Otherwise the images are prepared, the changed areas are gathered into a clip
 * region, and the whole list is drawn in order through that clip. The areas returned tell the
 * caller which pixels were repainted. painted_ and canvas_ carry the state from one call to the
 * next.
 */
#include "platform/painter.h"

#include <utility>

#include "platform/images.h"

namespace platform {
namespace {

using rt::Matrix;
using rt::Point;
using rt::Rect;

constexpr size_t kCachedCanvases = 12;

// Whole pixels, for pixman.
struct Box {
  // The casts cut off fractions, so a rectangle must already be whole, as areaOf makes it with
  // roundedOut.
  explicit Box(const Rect& r)
      : x(static_cast<int>(r.x)),
        y(static_cast<int>(r.y)),
        width(static_cast<int>(r.width)),
        height(static_cast<int>(r.height)) {}
  int x, y, width, height;
};

// Joins rectangles that may overlap into boxes that do not. It owns pixman's storage, hence no
// copies.
class Region {
 public:
  explicit Region(const std::vector<Rect>& areas) {
    pixman_region32_init(&region_);
    for (const Rect& area : areas) {
      const Box box(area);
      pixman_region32_union_rect(&region_, &region_, box.x, box.y, box.width, box.height);
    }
  }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  ~Region() { pixman_region32_fini(&region_); }

  pixman_region32_t* get() { return &region_; }
  std::vector<Rect> areas() {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
    std::vector<Rect> areas;
    for (const auto& box : std::span(boxes, count)) {
      areas.push_back(Rect::between({1.0 * box.x1, 1.0 * box.y1}, {1.0 * box.x2, 1.0 * box.y2}));
    }
    return areas;
  }

 private:
  pixman_region32_t region_{};
};

ImagePtr solid(std::uint32_t rgb, double alpha) {
  // Widens 8 bits to 16, as 255 * 257 = 65535, and multiplies by alpha, since pixman wants
  // premultiplied colour. Full white at alpha 0.5 gives 32767 in every channel.
  const auto part = [alpha](std::uint32_t byte) { return static_cast<uint16_t>((byte & 0xff) * 257 * alpha); };
  const pixman_color_t colour{part(rgb >> 16), part(rgb >> 8), part(rgb), part(0xff)};
  return ImagePtr(pixman_image_create_solid_fill(&colour));
}

// From the image's pixels to the canvas's. An image that is only moved lands on whole pixels.
Matrix placement(const rt::Drawing& drawing, const Image& image, const Matrix& toCanvas) {
  const Matrix& m = drawing.toStage;
  const Matrix corner = toCanvas * m * Matrix::translation({image.bounds.x, image.bounds.y});
  // The image already has the screen's scale in it, so a move is all that remains. Rounding it
  // lets aim choose a plain copy, which keeps the picture sharp.
  if (image.screenSized && m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) {
    return Matrix::translation({std::round(corner.tx), std::round(corner.ty)});
  }
  return corner * Matrix::scaling(image.bounds.width / pixman_image_get_width(image.pixels.get()),
                                  image.bounds.height / pixman_image_get_height(image.pixels.get()));
}

Rect areaOf(const rt::Drawing& drawing, const Image& image, const Matrix& toCanvas) {
  const Rect own = image.bounds.grown(drawing.glow ? drawing.glow->blur : 0);
  // The glow reaches beyond the image, and one more pixel leaves room for rounding and soft edges.
  // The window then cuts the area down.
  return ((toCanvas * drawing.toStage * own).grown(1) & toCanvas * drawing.window).roundedOut();
}

// Makes pixel (0, 0) of `image`, as pixman reads it, the one that belongs at the corner of `area`.
// Returns the offset to read from instead where no resampling is needed.
Point aim(pixman_image_t* image, const Matrix& placed, const Rect& area) {
  // Pixman asks which source pixel belongs to a canvas pixel, hence the inverse. An image placed
  // at x = 90 and drawn into an area from x = 100 is read from its column 10.
  const Matrix m = placed.inverse() * Matrix::translation({area.x, area.y});
  if (m == Matrix::translation({std::round(m.tx), std::round(m.ty)})) {
    // Images are cached and drawn again, so a transform left by an earlier drawing must be
    // cleared.
    pixman_image_set_transform(image, nullptr);
    pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    return {m.tx, m.ty};
  }
  const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
  pixman_transform_t fixed;
  if (pixman_transform_from_pixman_f_transform(&fixed, &exact)) pixman_image_set_transform(image, &fixed);
  pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  return {};
}

void blend(pixman_image_t* source, Point from, pixman_image_t* mask, Point maskFrom, pixman_image_t* canvas,
           const Rect& area) {
  const Box box(area);
  pixman_image_composite32(PIXMAN_OP_OVER, source, mask, canvas, static_cast<int>(from.x), static_cast<int>(from.y),
                           static_cast<int>(maskFrom.x), static_cast<int>(maskFrom.y), box.x, box.y, box.width,
                           box.height);
}

ImagePtr portholeMask(const rt::Circle& circle, double alpha, const Matrix& toCanvas, const Rect& area) {
  const Box box(area);
  // Given no data, pixman clears the mask, so what the rows below leave unfilled stays
  // transparent.
  ImagePtr mask(pixman_image_create_bits(PIXMAN_a8, box.width, box.height, nullptr, 0));
  auto* row = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask.get()));
  const Point centre = toCanvas * circle.centre - Point{area.x, area.y};
  for (int y = 0; y < box.height; ++y, row += pixman_image_get_stride(mask.get())) {
    const double rise = (y + 0.5 - centre.y) / toCanvas.d;
    // Half the width of the circle at this row, worked out in stage units and then scaled to
    // pixels. With a radius of 5, a rise of 3 and a scale of 2, it is sqrt(25 - 9) * 2 = 8. Rows
    // that miss the circle give 0 and fill nothing.
    const double half = std::sqrt(std::max(0.0, circle.radius * circle.radius - rise * rise)) * toCanvas.a;
    const auto column = [&](double x) { return std::lround(std::clamp(x, 0.0, area.width)); };
    std::fill(row + column(centre.x - half), row + column(centre.x + half), static_cast<std::uint8_t>(255 * alpha));
  }
  return mask;
}

void draw(const rt::Drawing& drawing, const Image& image, const Matrix& toCanvas, const Rect& area,
          pixman_image_t* canvas) {
  pixman_image_t* source = image.pixels.get();
  const Matrix placed = placement(drawing, image, toCanvas);
  if (drawing.glow) {  // the image's outline, smeared all round
    const ImagePtr light = solid(drawing.glow->rgb, drawing.alpha * 0.35);
    // Eight faint copies, 45 degrees apart, use the image as the mask, so its shape is filled with
    // the glow's colour. A blur of 10 at a scale of 2 moves each by 14 pixels, which is within the
    // margin that areaOf allows.
    for (int degrees = 0; degrees < 360; degrees += 45) {
      const Point shift = Matrix::rotation(degrees) * Point{drawing.glow->blur * toCanvas.a * 0.7, 0};
      blend(light.get(), {}, source, aim(source, Matrix::translation(shift) * placed, area), canvas, area);
    }
  }
  ImagePtr mask;
  if (drawing.porthole) {
    // The porthole's mask carries the alpha as well, so one mask is enough.
    mask = portholeMask(*drawing.porthole, drawing.alpha, toCanvas, area);
  } else if (drawing.alpha < 1) {
    mask = solid(0, drawing.alpha);
  }
  // The image must be aimed afresh, because the glow left it aimed at the last shifted copy.
  blend(source, aim(source, placed, area), mask.get(), {}, canvas, area);
}

}  // namespace

Painter::Painter(const std::filesystem::path& assets) : images_(std::make_unique<ImageCache>(assets / "font.ttf")) {}

Painter::~Painter() = default;

std::vector<Rect> Painter::paint(const rt::Clip& root, const Canvas& canvas) {
  const Rect whole{0, 0, 1.0 * canvas.width, 1.0 * canvas.height};
  const Matrix toCanvas = Matrix::scaling(whole.width / rt::kStageArea.width, whole.height / rt::kStageArea.height);
  // The sizes must be compared before canvas_ is replaced below. Cached images are made for one
  // scale, so a new size drops them.
  if (canvas.width != canvas_.width || canvas.height != canvas_.height) {
    images_->reset({toCanvas.a, toCanvas.d}, kCachedCanvases * canvas.width * canvas.height * sizeof(*canvas.pixels));
  }
  const bool isNew = std::exchange(canvas_, canvas) != canvas;
  rt::DisplayList drawings = displayListOf(root);
  if (!isNew && std::ranges::equal(drawings, painted_, {}, {}, &Painted::drawing)) return {};

  images_->prepare(drawings);
  const auto before = std::exchange(painted_, {});
  for (rt::Drawing& drawing : drawings) {
    // The area is worked out first, as the next line moves the drawing away.
    const Rect area = areaOf(drawing, images_->imageOf(drawing), toCanvas) & whole;
    painted_.push_back({std::move(drawing), area});
  }
  Region changed(isNew ? std::vector{whole} : changesSince(before));
  const ImagePtr target(
      pixman_image_create_bits(PIXMAN_x8r8g8b8, canvas.width, canvas.height, canvas.pixels, canvas.bytesPerRow));
  pixman_image_set_clip_region32(target.get(), changed.get());
  // Black wipes the old picture within the clip. Every drawing is then painted again, since
  // unchanged ones may lie above or below a changed one.
  blend(solid(0, 1).get(), {}, nullptr, {}, target.get(), whole);
  for (const auto& [drawing, area] : painted_) {
    if (!area.empty()) draw(drawing, images_->imageOf(drawing), toCanvas, area, target.get());
  }
  return changed.areas();
}

// Walks both pictures in step. A drawing that is not met in the same order in both has changed.
std::vector<Rect> Painter::changesSince(const std::vector<Painted>& before) const {
  std::vector<Rect> changes;
  auto unmatched = before.begin();
  for (const Painted& now : painted_) {
    // The search starts after the last match, so order counts. From A, B to B, A, B is matched and
    // A's old area is marked; A is then not found in what remains, and its new area is marked too.
    const auto same = std::ranges::find(unmatched, before.end(), now.drawing, &Painted::drawing);
    if (same == before.end()) {
      changes.push_back(now.area);
      continue;
    }
    for (; unmatched != same; ++unmatched) changes.push_back(unmatched->area);
    ++unmatched;
  }
  // What is left over was in the old picture and is gone from the new one, so its place must be
  // repainted.
  for (; unmatched != before.end(); ++unmatched) changes.push_back(unmatched->area);
  return changes;
}

}  // namespace platform
