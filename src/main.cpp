/*
 * Reads the options, builds the services, window, mixer and desktop, and hands control to the
 * window, which runs the app. Each object is built after those it is given, so on the way out the
 * users are destroyed before what they use.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/desktop.h"
#include "platform/mixer.h"
#include "platform/services.h"
#include "platform/window.h"
#include "shell/ads.h"

int main(int argc, char** argv) try {
  std::string dataFolder;
  std::string claimedSystem;
  CLI::App options("Plimbarrow, a point-and-click escape game.");
  options.add_option("--data-dir", dataFolder, "Keep saved games in this folder")->type_name("DIR");
  options.add_option("--os", claimedSystem, "Behave as on this system, with stand-in adverts")
      ->transform(CLI::IsMember({"Android"}, CLI::ignore_case));
  // A request for help is thrown as CLI::Success and exits through options. A wrong option passes
  // this handler and reaches the one below main, which returns 1.
  try {
    options.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return options.exit(help);
  }

  const auto assets = platform::findAssets();
  platform::Services services(
      assets, dataFolder.empty() ? platform::userDataFolder("Plimbarrow") : std::filesystem::path(dataFolder),
      std::cerr);
  platform::Window window("Plimbarrow", assets, services.stage());
  platform::Mixer mixer(assets);
  platform::Desktop desktop(services.stage().root(), assets, claimedSystem);
  shell::Ads app(services.with(mixer, desktop));
  window.run(app, desktop);
} catch (const std::exception& error) {
  std::cerr << "plimbarrow: " << error.what() << '\n';
  return 1;
}
