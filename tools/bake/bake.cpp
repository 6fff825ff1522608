/*
 * Turns folders of SVG files into symbol libraries and pictures. Compiling only requests pictures,
 * so all are rendered in one go before publish, and describePictures fills in their final data
 * last.
 */
#include "bake/bake.h"

#include "bake/compiler.h"

namespace bake {

namespace fs = std::filesystem;

size_t bakeAssets(const fs::path& assets, const fs::path& output, const fs::path& cache) {
  // Sorted, so the result does not depend on the order in which the folder is read.
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (entry.path().extension() == ".svg") paths.insert(entry.path());
  }
  Sources sources;
  std::map<std::string, std::vector<const SourceFile*>> folders;
  for (const fs::path& path : paths) folders[*path.lexically_relative(assets).begin()].push_back(&sources.load(path));
  // Copied, because the entry is erased next so that common gets no library of its own.
  const auto shared = folders["common"];
  folders.erase("common");

  Pictures pictures(cache);
  std::map<std::string, nlohmann::json> libraries;
  for (const auto& [name, files] : folders) libraries[name] = Compiler(files, shared, pictures).compile();
  const size_t rendered = pictures.renderMissing();
  pictures.publish(output / "pictures");
  for (auto& [name, library] : libraries) {
    describePictures(library, pictures);
    writeWhole(output / (name + ".json"), library.dump());
  }
  return rendered;
}

}  // namespace bake
