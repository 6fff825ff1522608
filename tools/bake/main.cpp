/*
 * Hands the three paths to `bakeAssets` and prints its count; exits with 2 for wrong usage, 1 for
 * an exception.
 */
#include <iostream>

#include "bake/bake.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bake ASSETS OUTPUT CACHE\n";
    return 2;
  }
  try {
    const size_t rendered = bake::bakeAssets(argv[1], argv[2], argv[3]);
    std::cout << "bake: rendered " << rendered << " pictures\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
