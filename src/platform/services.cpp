/*
 * Locates the baked assets from the running executable's own path and builds the shared services
 * around one stage.
 */
#include "platform/services.h"

namespace platform {

namespace fs = std::filesystem;

fs::path findAssets() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder : {programFolder / "assets", programFolder.parent_path() / "share/plimbarrow"}) {
    if (is_directory(folder / "pictures")) return folder;
  }
  throw std::runtime_error("no baked assets in " + (programFolder / "assets").string());
}

// Members are built in the header's order, so stage_ exists before either layer is added to its
// root.
Services::Services(const fs::path& assets, const fs::path& dataFolder, std::ostream& log)
    : libraries_(assets),
      appLayer_(stage_.root().add(layer_, nullptr)),
      stores_(dataFolder, log),
      adverts_(stage_.root().add(layer_, nullptr), libraries_) {}

}  // namespace platform
