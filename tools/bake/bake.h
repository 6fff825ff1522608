#pragma once

#include <filesystem>

namespace bake {

// Writes one symbol library into `output` for each folder of `assets` but `common`, with their pictures.
// Returns how many pictures had to be rendered. Throws "FILE:LINE: message" on a bad asset.
size_t bakeAssets(const std::filesystem::path& assets, const std::filesystem::path& output,
                  const std::filesystem::path& cache);

}  // namespace bake
