#pragma once

#include <fstream>

#include "bake/bake.h"
#include "drive/driver.h"

// A stage that shows the symbol "scene" of an SVG baked on the spot.
class Baked {
 public:
  explicit Baked(const std::string& svg) {
    bake(svg);
    library_.emplace(folder_.path() / "out/test.json");
    scene_ = &stage.root().add(library_->symbol("scene"), nullptr);
  }

  // Returns how many pictures had to be rendered.
  size_t bake(const std::string& svg) const {
    create_directories(folder_.path() / "assets/test");
    std::ofstream(folder_.path() / "assets/test/scene.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
                                                            << svg << "</svg>";
    return bake::bakeAssets(folder_.path() / "assets", folder_.path() / "out", folder_.path() / "cache");
  }

  rt::Clip& scene() const { return *scene_; }
  const rt::Library& library() const { return *library_; }

  std::vector<rt::Rect> paint() { return painter_.paint(stage.root(), {pixels_.data(), 800, 480, 800 * 4}); }
  // The nearest of black, red, green, blue and their mixtures, as "rgb" with dashes for what is dark.
  std::string colourAt(int x, int y) {
    paint();
    const std::uint32_t pixel = pixels_.at(y * 800 + x);
    return {pixel & 0x800000 ? 'r' : '-', pixel & 0x8000 ? 'g' : '-', pixel & 0x80 ? 'b' : '-'};
  }

  rt::Stage stage;

 private:
  drive::TemporaryFolder folder_;
  std::optional<rt::Library> library_;
  rt::Clip* scene_ = nullptr;
  platform::Painter painter_{platform::findAssets()};
  std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(size_t{800} * 480);
};
