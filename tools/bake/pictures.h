#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "bake/sources.h"

namespace bake {

struct PictureRecipe {
  std::string svg;  // the content of an <svg> element, in the clip's coordinates
  double density = 2;
  std::optional<rt::Rect> sight;  // if known, the only part that can ever be seen
  bool backdrop = false;          // thrown out of focus
};

// Renders pictures into a cache in which each is named after its recipe, so that none is rendered twice.
class Pictures {
 public:
  explicit Pictures(std::filesystem::path cache) : cache_(std::move(cache)) {}

  // The picture's name. `source` is blamed if it cannot be rendered.
  std::string request(PictureRecipe recipe, const Element& source);
  // Renders, on all cores, what the cache lacks. Returns how many that were.
  size_t renderMissing() const;
  // The picture's entry for the symbol library; null if it shows nothing.
  nlohmann::json describe(const std::string& name) const;
  // Makes `folder` hold the requested pictures and no others.
  void publish(const std::filesystem::path& folder) const;

 private:
  std::filesystem::path cache_;
  std::map<std::string, std::pair<PictureRecipe, Element>> requests_;
};

// Writes under another name and renames, so that no reader ever sees half a file.
void writeWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
