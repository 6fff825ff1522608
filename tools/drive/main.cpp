/*
 * Feeds a script or standard input to a Driver line by line and prints the answers. In a script
 * the first error stops the run with exit code 1; on standard input the error is printed and
 * reading goes on.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) try {
  std::string dataFolder;
  std::string claimedSystem;
  std::string script;
  CLI::App options("Plays Plimbarrow without a window, one command a line. See docs/driver.md.");
  options.add_option("--data-dir", dataFolder, "Keep saved games here, not in a temporary folder")->type_name("DIR");
  options.add_option("--os", claimedSystem, "Behave as on this system, with stand-in adverts")
      ->transform(CLI::IsMember({"Android"}, CLI::ignore_case));
  options.add_option("SCRIPT", script, "Read this file, not standard input, and stop at the first error")
      ->check(CLI::ExistingFile);
  try {
    options.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI11 reports a request for help by throwing too. Real usage errors are not of this type and
    // reach the handler of main.
    return options.exit(help);
  }

  // Declared before the driver, so the folder outlives it.
  const drive::TemporaryFolder scratch;
  drive::Driver driver({.dataFolder = dataFolder.empty() ? scratch.path() : std::filesystem::path(dataFolder),
                        .android = !claimedSystem.empty()},
                       std::cerr);
  std::ifstream file(script);
  if (!script.empty() && !file) throw std::runtime_error("cannot read " + script);
  std::istream& input = script.empty() ? std::cin : file;
  int lineNumber = 0;
  for (std::string line; std::getline(input, line);) {
    // Counts blank lines and comments too, so the reported number matches the script.
    ++lineNumber;
    const auto answer = driver.answer(line);
    if (!answer) continue;
    // endl flushes, so a program at the other end of a pipe gets each answer at once.
    std::cout << *answer << std::endl;
    if (script.empty() || !answer->starts_with("error")) continue;
    throw std::runtime_error(script + ":" + std::to_string(lineNumber) + ": stopped at: " + line);
  }
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
