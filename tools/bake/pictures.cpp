/*
 * Turns SVG text into WebP files with a JSON description, kept in a cache under names hashed from
 * the recipes. `request` only names and records a recipe. `renderMissing` bakes those whose
 * description the cache lacks, first in forked processes, then in this one for whatever is left.
 * `describe` and `publish` read the cache, so both belong after it. Within `bakePicture` an
 * ordinary drawing is located by a coarse probe, rendered at full density, cropped and encoded in
 * bands.
 */
#include "bake/pictures.h"

#include <librsvg/rsvg.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webp/encode.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "runtime/picture.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using rt::Rect;

constexpr int kRecipeVersion = 2;               // raise it whenever a recipe would render differently
constexpr Rect kReach{-800, -480, 2000, 1280};  // how far from its clip's origin a drawing may lie
constexpr double kProbeDensity = 0.125;
constexpr float kQuality = 85;
constexpr size_t kNameLength = 16;  // hex digits of a picture's name, the start of each of its files' names

// Premultiplied ARGB.
struct Raster {
  Rect area;
  double density;
  // The initialisers run in order of declaration, so `width` and `height` must stay after the two
  // fields they come from and before `pixels`, which they size.
  int width = static_cast<int>(area.width * density);
  int height = static_cast<int>(area.height * density);
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(width) * height);

  std::uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

unsigned alphaOf(std::uint32_t pixel) { return pixel >> 24; }

Raster render(const std::string& svg, const Rect& area, double density) {
  Raster raster{area, density};
  const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + std::to_string(area.x) + " " +
                           std::to_string(area.y) + " " + std::to_string(area.width) + " " +
                           std::to_string(area.height) + "\">" + svg + "</svg>";
  GError* error = nullptr;
  if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
    // Cairo draws straight into `raster.pixels`, so the vector must keep its storage until the
    // surface is destroyed.
    auto* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4);
    auto* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width), static_cast<double>(raster.height)};
    rsvg_handle_render_document(handle, context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  if (!error) return raster;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// The box around all pixels more opaque than `faint`. Its edges are even, which keeps them on whole
// pixels in a window one and a half times the stage's size.
Rect inkedArea(const Raster& raster, unsigned faint) {
  Rect ink;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (alphaOf(raster.at(x, y)) > faint) ink = ink | Rect{1.0 * x, 1.0 * y, 1, 1};
    }
  }
  if (ink.empty()) return {};
  // At density 2 in an area that starts at 0, a lone pixel 3 covers 1.5 to 2 units. Halved that is
  // 0.75 to 1, rounded out 0 to 1, and doubled again 0 to 2. Rounding may step over the raster's
  // edge, hence the final intersection.
  const auto toUnits = rt::Matrix::translation({raster.area.x, raster.area.y}) *
                       rt::Matrix::scaling(1 / raster.density, 1 / raster.density);
  const Rect halved = (rt::Matrix::scaling(0.5, 0.5) * toUnits * ink).roundedOut();
  return rt::Matrix::scaling(2, 2) * halved & raster.area;
}

Raster cropped(const Raster& raster, const Rect& area) {
  Raster crop{area, raster.density};
  // `area` has to lie within the raster, because `at` checks no bounds; the intersection at the
  // end of `inkedArea` sees to that.
  const int left = static_cast<int>((area.x - raster.area.x) * raster.density);
  const int top = static_cast<int>((area.y - raster.area.y) * raster.density);
  for (int y = 0; y < crop.height; ++y) {
    for (int x = 0; x < crop.width; ++x) crop.at(x, y) = raster.at(left + x, top + y);
  }
  return crop;
}

// Blurs, dims and darkens the corners.
void throwOutOfFocus(Raster& raster) {
  constexpr int kRadius = 3;
  const Raster sharp = raster;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      std::array<double, 3> sum{};
      double weights = 0;
      for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -kRadius; dx <= kRadius; ++dx) {
          const auto pixel =
              sharp.at(std::clamp(x + dx, 0, raster.width - 1), std::clamp(y + dy, 0, raster.height - 1));
          // A Gaussian with a deviation of 1.5 pixels, as 4.5 is 2 * 1.5 * 1.5. In the corners of
          // the 7 by 7 window it has fallen to exp(-4), about 0.02.
          const double weight = std::exp(-(dx * dx + dy * dy) / 4.5);
          for (int channel = 0; channel < 3; ++channel) sum[channel] += weight * (pixel >> 8 * channel & 0xff);
          weights += weight;
        }
      }
      const double fromCentre = std::hypot(1.0 * x / raster.width - 0.55, 1.0 * y / raster.height - 0.5);
      // The light is 0.8 at its brightest, a little right of the middle, and about 0.39 in the top
      // left corner. It stays between 0 and 1, so no channel spills into the next.
      const double light = 0.8 - 0.75 * fromCentre * fromCentre;
      std::uint32_t pixel = 0xff000000;
      for (int channel = 0; channel < 3; ++channel) {
        pixel |= static_cast<std::uint32_t>(sum[channel] / weights * light) << 8 * channel;
      }
      raster.at(x, y) = pixel;
    }
  }
}

// Hairline seams between shapes that meet do not count.
bool isOpaque(const Raster& raster) {
  const auto thinnerThan = [&](unsigned alpha) {
    return std::ranges::count_if(raster.pixels, [alpha](auto pixel) { return alphaOf(pixel) < alpha; });
  };
  return raster.area == rt::kStageArea && thinnerThan(128) == 0 && thinnerThan(250) < std::ssize(raster.pixels) / 50;
}

std::string maskOf(const Raster& raster) {
  const int width = static_cast<int>(raster.area.width);
  const int bits = width * static_cast<int>(raster.area.height);
  // One bit for each square unit, row after row without padding, lowest bit first. In a width of
  // 20, unit 3 of row 1 is bit 23, the top bit of byte 2.
  std::string mask((bits + 7) / 8, 0);
  const auto pixelOf = [&](int unit) { return static_cast<int>((unit + 0.5) * raster.density); };
  for (int bit = 0; bit < bits; ++bit) {
    if (alphaOf(raster.at(pixelOf(bit % width), pixelOf(bit / width))) < 128) continue;
    mask[bit / 8] = static_cast<char>(mask[bit / 8] | 1 << bit % 8);
  }
  return mask;
}

// Rows `top` to `top + height` of the raster.
std::string encoded(const Raster& raster, int top, int height, bool opaque, bool lossless) {
  const auto first = raster.pixels.begin() + static_cast<std::ptrdiff_t>(top) * raster.width;
  std::vector<std::uint32_t> pixels(first, first + static_cast<std::ptrdiff_t>(height) * raster.width);
  for (std::uint32_t& pixel : pixels) {
    // WebP wants straight colours, so each channel is divided by alpha: 64 at alpha 128 becomes
    // 127. An opaque picture uses 255, which leaves the channels as they are. Alpha 0 skips the
    // loop, which would divide by zero.
    const unsigned alpha = opaque ? 255 : alphaOf(pixel);
    std::uint32_t straight = alpha << 24;
    for (int shift = 0; alpha != 0 && shift < 24; shift += 8) {
      straight |= std::min(255U, (pixel >> shift & 0xff) * 255 / alpha) << shift;
    }
    pixel = straight;
  }
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp has the wrong version");
  }
  config.lossless = lossless;
  config.method = 3;
  config.use_sharp_yuv = 1;
  std::string bytes;
  picture.use_argb = 1;
  picture.argb = pixels.data();
  picture.width = picture.argb_stride = raster.width;
  picture.height = height;
  picture.custom_ptr = &bytes;
  // The writer is a plain function pointer, so the lambda captures nothing and finds `bytes`
  // through `custom_ptr`.
  picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* written) {
    static_cast<std::string*>(written->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  const bool done = WebPEncode(&config, &picture) != 0;
  WebPPictureFree(&picture);
  if (!done) throw std::runtime_error("cannot encode the picture");
  return bytes;
}

// In whole pixels of the probe.
Rect reachOf(const PictureRecipe& recipe) {
  const auto toProbe = rt::Matrix::scaling(kProbeDensity, kProbeDensity);
  // A probe pixel is 8 units wide, so a sight from 5 to 21 becomes 0.625 to 2.625, rounded out 0
  // to 3, and 0 to 24 in units. The edges of `kReach` are multiples of 8, so rounding does not
  // lead outside it.
  return toProbe.inverse() * (toProbe * (recipe.sight.value_or(kReach) & kReach)).roundedOut();
}

// A pattern whose tile is smaller than a pixel paints nothing, so the probe paints each one solid.
std::string withSolidPatterns(std::string svg) {
  // Only the tags change, so ids and the references to them still hold. A gradient with a single
  // stop paints one colour, and user space units keep it working on shapes whose box has no width
  // or height.
  svg = replaced(std::move(svg), "<pattern ", R"(<linearGradient gradientUnits="userSpaceOnUse" )");
  return replaced(std::move(svg), "</pattern>", R"(<stop stop-color="#fff"/></linearGradient>)");
}

// Every filter costs as much as the canvas is large, so a coarse probe first finds where the drawing lies.
Raster renderTightly(const PictureRecipe& recipe) {
  if (recipe.backdrop) {
    Raster raster = render(recipe.svg, rt::kStageArea, recipe.density);
    throwOutOfFocus(raster);
    return raster;
  }
  const Rect reach = reachOf(recipe);
  if (reach.empty()) return {{}, recipe.density};
  const Rect probed = inkedArea(render(withSolidPatterns(recipe.svg), reach, kProbeDensity), 0);
  if (probed.empty()) return {{}, recipe.density};
  // The margin of 16 units, two probe pixels, takes in edges too fine or faint for the probe.
  const Raster raster = render(recipe.svg, probed.grown(16) & reach, recipe.density);
  return cropped(raster, inkedArea(raster, 2));
}

// The description is written last: it marks the picture as complete.
void bakePicture(const PictureRecipe& recipe, const std::string& stem) {
  const Raster raster = renderTightly(recipe);
  // Stays null if the drawing shows nothing. It is written all the same, so the recipe does not
  // count as missing next time.
  nlohmann::json description;
  if (const Rect& area = raster.area; !area.empty()) {
    const bool opaque = isOpaque(raster);
    const int bands = (raster.height + rt::Picture::kBandRows - 1) / rt::Picture::kBandRows;
    for (int band = 0; band < bands; ++band) {
      const int top = band * rt::Picture::kBandRows;
      writeWhole(rt::Picture::fileOf(stem, band, bands),
                 encoded(raster, top, std::min(rt::Picture::kBandRows, raster.height - top), opaque, recipe.backdrop));
    }
    if (!opaque) writeWhole(stem + ".mask", maskOf(raster));
    description = {{"file", fs::path(stem).filename()},
                   {"bounds", {area.x, area.y, area.width, area.height}},
                   {"density", recipe.density},
                   {"opaque", opaque}};
    if (bands > 1) description["bands"] = bands;
  }
  writeWhole(stem + ".json", description.dump());
}

// Shares the jobs 0 to `count` - 1 among one process a core; a process gives up at a job that fails.
// Threads would spend most of their time contending for cairo's global pools.
void inChildProcesses(size_t count, const std::function<void(size_t)>& job) {
  // The counter lies in a shared mapping, since after `fork` each process has its own copy of
  // ordinary memory. Without a mapping nothing is done here, and `renderMissing` bakes everything
  // itself.
  void* shared = mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return;
  auto& next = *new (shared) std::atomic<size_t>(0);
  // `hardware_concurrency` may return 0, which starts no children and likewise leaves the work to
  // the caller.
  std::vector<pid_t> children(std::min<size_t>(count, std::thread::hardware_concurrency()));
  for (pid_t& child : children) {
    if (child = fork(); child != 0) continue;
    try {
      for (size_t index = next++; index < count; index = next++) job(index);
    } catch (const std::exception&) {
      // `_exit` skips the exit handlers and the flushing of output buffers that the child
      // inherited from its parent.
      _exit(1);
    }
    _exit(0);
  }
  for (const pid_t child : children) {
    if (child > 0) waitpid(child, nullptr, 0);
  }
  munmap(shared, sizeof(next));
}

}  // namespace

void writeWhole(const fs::path& path, std::string_view bytes) {
  const fs::path draft = path.string() + "." + std::to_string(getpid());
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes, so a full disk shows in the check below, before the draft replaces anything.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  fs::rename(draft, path);
}

std::string Pictures::request(PictureRecipe recipe, const Element& source) {
  // The rounded reach goes into the key in place of `sight`, so recipes whose sights round to the
  // same area share one picture.
  const auto [x, y, width, height] = reachOf(recipe);
  const std::string key =
      nlohmann::json{kRecipeVersion, recipe.density, recipe.backdrop, x, y, width, height}.dump() + recipe.svg;
  gchar* checksum = g_compute_checksum_for_string(G_CHECKSUM_SHA256, key.data(), std::ssize(key));
  std::string name(checksum, kNameLength);
  g_free(checksum);
  // If the name is known already, the first recipe and source stay, so the first element to ask is
  // the one blamed.
  requests_.try_emplace(name, std::move(recipe), source);
  return name;
}

size_t Pictures::renderMissing() const {
  fs::create_directories(cache_);
  std::vector<std::string> missing;
  for (const auto& [name, request] : requests_) {
    if (!exists(cache_ / (name + ".json"))) missing.push_back(name);
  }
  // The longest recipes first, so that no core is left alone with a whole room at the end.
  std::ranges::sort(missing, std::greater(), [this](const auto& name) { return requests_.at(name).first.svg.size(); });
  inChildProcesses(missing.size(),
                   [&](size_t index) { bakePicture(requests_.at(missing[index]).first, cache_ / missing[index]); });
  // What a child could not render is tried once more here, to learn why.
  for (const std::string& name : missing) {
    const auto& [recipe, source] = requests_.at(name);
    try {
      if (!exists(cache_ / (name + ".json"))) bakePicture(recipe, cache_ / name);
    } catch (const std::exception& error) {
      // `fail` throws, so the first picture that fails again ends the loop.
      source.fail(error.what());
    }
  }
  return missing.size();
}

nlohmann::json Pictures::describe(const std::string& name) const {
  return nlohmann::json::parse(rt::readFile(cache_ / (name + ".json")));
}

void Pictures::publish(const fs::path& folder) const {
  fs::create_directories(folder);
  const auto nameOf = [](const fs::path& file) { return file.filename().string().substr(0, kNameLength); };
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Goes by the first 16 characters of the name, so anything else kept in `folder` is deleted.
    if (!requests_.contains(nameOf(entry.path()))) fs::remove(entry);
  }
  for (const auto& entry : fs::directory_iterator(cache_)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".json" || !requests_.contains(nameOf(file))) continue;
    // A file already there is not compared: its name comes from the recipe, so its content is
    // taken to match.
    if (!exists(folder / file.filename())) writeWhole(folder / file.filename(), rt::readFile(file));
  }
}

}  // namespace bake
